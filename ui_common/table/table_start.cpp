// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What of a window's table every start runs: the control and its menu
// entry, and the look for the mark of a device that was at a table. The
// rest (table_control.cpp, the dialog, the plugin's loader) runs only once
// the player opens the table's dialog, and its code is kept apart from the
// start's, so that a start maps none of it (cmake/not_at_start.ld).
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "ui_common/history/history_model.h"
#include "ui_common/table.h"
#include "ui_common/table/table_folder.h"

namespace vantor {

QString TableFolder() {
  return QDir(QStandardPaths::writableLocation(
                  QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("tables"));
}

TableControl::TableControl(QWidget* main_window, HistoryController* history,
                           TablePlay play, const WindowContext& context)
    : QObject(main_window),
      mainWindow_(main_window),
      history_(history),
      play_(std::move(play)),
      showMessage_(context.show_message),
      offerFile_(context.offer_file),
      baseTitle_(main_window->windowTitle()),
      savedRows_(history->Model().rowCount()),
      today_(context.saving.today) {
  if (today_) savedDay_ = today_();
  if (!context.data_files.isEmpty()) {
    dataFolder_ = QFileInfo(context.data_files.first()).absolutePath();
  }
  // A start makes only what its menu shows; the entries of a device at a
  // table come with its first joining (AddSeatEntries).
  auto* open = new QAction(QStringLiteral("Table…"), main_window);
  open->setObjectName(QStringLiteral("mnuTable"));
  connect(open, &QAction::triggered, this, &TableControl::ShowDialog);
  history_->AddMenuEntry(open);

  // Asked, never joined silently: once the window shows, the dialog opens
  // filled in, saying where the device was.
  rejoining_ = QFile::exists(
      QDir(TableFolder()).filePath(QLatin1String(kSeatedMark)));
  if (rejoining_) {
    QTimer::singleShot(0, this, &TableControl::AskToJoinAgain);
  }
}

bool TableControl::AtTable() const { return seat_ != nullptr; }

bool TableControl::Waiting() const { return waiting_; }

TableControl* AddTable(QWidget* main_window, HistoryController* history,
                       TablePlay play, const WindowContext& context) {
  return new TableControl(main_window, history, std::move(play), context);
}

}  // namespace vantor
