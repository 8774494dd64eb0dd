#include "ui_common/history/history_menu.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QWidget>
#include <memory>
#include <utility>

#include "ui_common/history.h"
#include "ui_common/history/history_model.h"

namespace vantor {

HistoryMenu::HistoryMenu(QWidget* main_window, HistoryController* history,
                         AboutInfo about)
    : QObject(main_window),
      main_window_(main_window),
      history_(history),
      about_(std::move(about)) {
  // One action serves the menu and the key, so the menu shows "Ctrl+H".
  QAction* open_history = AddAction(QStringLiteral("History…"), "mnuHistory");
  open_history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  open_history->setShortcutContext(Qt::WindowShortcut);
  connect(open_history, &QAction::triggered, history_,
          &HistoryController::ShowWindow);
  main_window->addAction(open_history);

  QAction* open_about = AddAction(QStringLiteral("About…"), "mnuAbout");
  connect(open_about, &QAction::triggered, this,
          [this] { ShowAbout(main_window_, about_); });

  // A right click reaches the main window only when the control under the
  // pointer has no menu of its own.
  main_window->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(main_window, &QWidget::customContextMenuRequested, this,
          &HistoryMenu::PopUpMenu);

  main_window->installEventFilter(this);
}

QAction* HistoryMenu::AddAction(const QString& text, const char* name) {
  auto* action = new QAction(text, main_window_);
  action->setObjectName(QString::fromLatin1(name));
  entries_.append(action);
  return action;
}

void HistoryMenu::PopUpMenu(const QPoint& at) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(main_window_);
    menu_->setObjectName(QStringLiteral("mnuMain"));
    menu_->addActions(entries_);
  }
  menu_->popup(main_window_->mapToGlobal(at));
}

void HistoryMenu::SaveTo(std::unique_ptr<DayFile> file, HistorySaving saving) {
  file_ = std::move(file);
  saving_ = std::move(saving);
  // Rows are written the moment they are added, before play goes on.
  const HistoryModel& model = history_->Model();
  connect(&model, &QAbstractItemModel::rowsInserted, this,
          [this, &model](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row) {
              file_->Append(model.Row(row));
            }
          });

  // Between "History…" and "About…".
  QAction* open_folder =
      AddAction(QStringLiteral("History folder…"), "mnuHistoryFolder");
  entries_.move(entries_.size() - 1, 1);
  connect(open_folder, &QAction::triggered, this,
          &HistoryMenu::OpenHistoryFolder);
}

void HistoryMenu::OpenHistoryFolder() {
  QDir().mkpath(saving_.folder);
  if (saving_.open_folder) {
    saving_.open_folder(QUrl::fromLocalFile(saving_.folder));
  }
}

bool HistoryMenu::eventFilter(QObject* watched, QEvent* event) {
  // The main window closing hides it by the program's own hand; being
  // minimised is a hide the window system asks for and leaves the history
  // open.
  if (watched == main_window_ && event->type() == QEvent::Hide &&
      !event->spontaneous()) {
    history_->CloseWindow();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vantor
