// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history/history_menu.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "ui_common/history.h"
#include "ui_common/history/history_model.h"

namespace vantor {

HistoryMenu::HistoryMenu(QWidget* main_window, HistoryController* history,
                         AboutInfo about, MessageSink show_message)
    : QObject(main_window),
      main_window_(main_window),
      history_(history),
      about_(std::move(about)),
      show_message_(std::move(show_message)) {
  // One action serves the menu and the key, so the menu shows "Ctrl+H".
  QAction* open_history = AddAction(QStringLiteral("History…"), "mnuHistory");
  open_history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  open_history->setShortcutContext(Qt::WindowShortcut);
  connect(open_history, &QAction::triggered, history_,
          &HistoryController::ShowWindow);
  main_window->addAction(open_history);

  QAction* open_about = AddAction(QStringLiteral("About…"), "mnuAbout");
  connect(open_about, &QAction::triggered, this,
          [this] { ShowAbout(main_window_, CurrentAbout()); });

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

void HistoryMenu::InsertEntry(QAction* action) {
  QAction* about = entries_.last();
  entries_.insert(entries_.size() - 1, action);
  if (menu_) menu_->insertAction(about, action);
}

void HistoryMenu::SaveIn(HistorySaving saving) {
  saving_ = std::move(saving);
  const HistoryModel& model = history_->Model();
  file_ = std::make_unique<DayFile>(
      saving_.folder, saving_.today, model.Columns(),
      [this](const QString& text, bool saving_stopped) {
        TellFileProblem(text, saving_stopped);
      });
  // Shown before the rows are wired to the file, which holds them already.
  for (const QStringList& row : file_->EarlierRows()) {
    history_->AppendSaved(row);
  }
  // Rows are written the moment they are added, before play goes on.
  // A row that waits for a shared table is written once it ends, and
  // only in the program's columns.
  connect(&model, &HistoryModel::rowReady, this, [this, &model](int row) {
    file_->Append(model.Row(row).mid(0, model.SavedColumnCount()));
  });

  // Between "History…" and "About…".
  QAction* open_folder =
      AddAction(QStringLiteral("History folder…"), "mnuHistoryFolder");
  entries_.move(entries_.size() - 1, 1);
  connect(open_folder, &QAction::triggered, this,
          &HistoryMenu::OpenHistoryFolder);

  if (file_->HadEarlierLines()) history_->Append({StartedAgainText()});
}

AboutInfo HistoryMenu::CurrentAbout() const {
  AboutInfo about = about_;
  if (file_) {
    about.history_file = file_->Path();
    about.history_saved = file_->Saving();
  }
  return about;
}

void HistoryMenu::OpenHistoryFolder() {
  QDir().mkpath(saving_.folder);
  if (saving_.open_folder &&
      saving_.open_folder(QUrl::fromLocalFile(saving_.folder))) {
    return;
  }
  // No file manager to open (none installed, or a browser page): the path,
  // to copy, still leads the player there.
  show_message_(main_window_,
                {QStringLiteral("No file manager could be opened. The history "
                                "folder is:\n\n%1")
                     .arg(QDir::toNativeSeparators(saving_.folder)),
                 QStringLiteral("History Folder")});
}

void HistoryMenu::TellFileProblem(const QString& text, bool saving_stopped) {
  history_->AddNote(text);
  if (!saving_stopped) {
    WriteMessageToStandardError(
        {text, QString::fromUtf8(about_.program.display_name)});
    return;
  }
  if (stop_told_) return;
  stop_told_ = true;
  untold_ = Message{
      QStringLiteral("%1 cannot save today's history.\n\n%2\n\nPlay goes "
                     "on. The history folder is:\n%3")
          .arg(QString::fromUtf8(about_.program.display_name), text,
               QDir::toNativeSeparators(saving_.folder)),
      QStringLiteral("History Not Saved"), Message::Icon::kWarning};
  if (main_window_->isVisible()) ShowUntoldMessage();
}

void HistoryMenu::ShowUntoldMessage() {
  if (!untold_) return;
  const Message message = *std::exchange(untold_, std::nullopt);
  show_message_(main_window_, message);
}

bool HistoryMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == main_window_) {
    // A stop found while the window was built is told once it is on
    // screen, over it, not before it.
    if (event->type() == QEvent::Show && untold_) {
      QTimer::singleShot(0, this, &HistoryMenu::ShowUntoldMessage);
    }
    // The main window closing hides it by the program's own hand; being
    // minimised is a hide the window system asks for and leaves the
    // history open.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
      history_->CloseWindow();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vantor
