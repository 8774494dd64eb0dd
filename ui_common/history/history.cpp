// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history.h"

#include <QWidget>
#include <memory>
#include <utility>

#include "ui_common/history/day_file.h"
#include "ui_common/history/file_manager.h"
#include "ui_common/history/history_menu.h"
#include "ui_common/history/history_model.h"
#include "ui_common/history/history_window.h"
#include "ui_common/message.h"

namespace vantor {
namespace {

// Ties one main window's history together: a model that holds the rows, a window built when first
// asked for, and a menu that opens it. Rows go straight to the model, whose signals reach the
// window and the day file. Status lines and notes are kept here until there is a window to show
// them. AddHistory makes the controller first, since the menu needs it.
QStringList ColumnNames(std::span<const HistoryColumn> columns) {
  QStringList names;
  for (const HistoryColumn& column : columns) names.append(column.name);
  return names;
}

}  // namespace

// The columns are copied, as the caller's span may be gone when ShowWindow describes them.
HistoryController::HistoryController(const QString& title,
                                     std::span<const HistoryColumn> columns,
                                     QWidget* main_window, TimeOfDayClock clock)
    : QObject(main_window),
      title_(title),
      mainWindow_(main_window),
      columns_(columns.begin(), columns.end()),
      model_(new HistoryModel(ColumnNames(columns), std::move(clock), this)) {}

// The window shows the model held here: it goes first.
HistoryController::~HistoryController() { delete window_; }

void HistoryController::Append(const QStringList& cells) {
  model_->Append(cells);
}

// The model emits rowReady for these rows too, so SaveIn replays them before it connects the file;
// a call after that would write the row to the file.
void HistoryController::AppendSaved(const QStringList& row) {
  model_->AppendSaved(row);
}

void HistoryController::SetStatusLines(const QStringList& lines) {
  statusLines_ = lines;
  ShowStatus();
}

void HistoryController::AddNote(const QString& note) {
  notes_.append(note);
  ShowStatus();
}

void HistoryController::ShowStatus() {
  // A note names a file by its full path: it wraps rather than widen the
  // window past the screen.
  if (window_) window_->ShowStatus(statusLines_ + notes_, !notes_.isEmpty());
}

void HistoryController::ShowWindow() {
  if (!window_) {
    window_ = new HistoryWindow(title_, *model_, mainWindow_);
    window_->DescribeColumns(columns_);
    // Lines and notes that came before the window were only stored; this shows them.
    ShowStatus();
  }
  window_->ShowAndRaise();
}

void HistoryController::CloseWindow() {
  if (window_) window_->close();
}

void HistoryController::AddMenuEntry(QAction* action) {
  if (menu_) menu_->InsertEntry(action);
}

HistorySaving ProgramHistorySaving() {
  HistorySaving saving;
  saving.folder = ProgramHistoryFolder();
  saving.open_folder = FileManager();
  return saving;
}

QString StartedAgainText() { return QStringLiteral("— started again —"); }

HistoryController* AddHistory(QWidget* main_window,
                              const ProgramRecord& program,
                              std::span<const HistoryColumn> columns,
                              const WindowContext& context) {
  auto* history = new HistoryController(
      QString::fromUtf8(program.display_name) + QStringLiteral(" History"),
      columns, main_window, context.clock);
  auto* menu = new HistoryMenu(main_window, history,
                               AboutInfo{program, context.data_files},
                               context.show_message);
  // With an empty folder nothing is saved and the menu has no "History folder…".
  if (!context.saving.folder.isEmpty()) menu->SaveIn(context.saving);
  // Set last, as nothing SaveIn calls on the history uses menu_; until then AddMenuEntry does
  // nothing.
  history->menu_ = menu;
  return history;
}

}  // namespace vantor
