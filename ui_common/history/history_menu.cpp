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
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "ui_common/history.h"
#include "ui_common/history/history_model.h"

namespace vantor {

HistoryMenu::HistoryMenu(QWidget* main_window, HistoryController* history,
                         AboutInfo about, MessageSink show_message)
    : QObject(main_window),
      mainWindow_(main_window),
      history_(history),
      about_(std::move(about)),
      showMessage_(std::move(show_message)) {
  // One action serves the menu and the key, so the menu shows "Ctrl+H".
  QAction* open_history = AddAction(QStringLiteral("History…"), "mnuHistory");
  open_history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  open_history->setShortcutContext(Qt::WindowShortcut);
  connect(open_history, &QAction::triggered, history_,
          &HistoryController::ShowWindow);
  main_window->addAction(open_history);

  QAction* open_about = AddAction(QStringLiteral("About…"), "mnuAbout");
  connect(open_about, &QAction::triggered, this,
          [this] { ShowAbout(mainWindow_, CurrentAbout()); });

  // A right click reaches the main window only when the control under the
  // pointer has no menu of its own.
  main_window->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(main_window, &QWidget::customContextMenuRequested, this,
          &HistoryMenu::PopUpMenu);

  main_window->installEventFilter(this);
}

QAction* HistoryMenu::AddAction(const QString& text, const char* name) {
  auto* action = new QAction(text, mainWindow_);
  action->setObjectName(QString::fromLatin1(name));
  entries_.append(action);
  return action;
}

void HistoryMenu::PopUpMenu(const QPoint& at) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(mainWindow_);
    menu_->setObjectName(QStringLiteral("mnuMain"));
    menu_->addActions(entries_);
  }
  menu_->popup(mainWindow_->mapToGlobal(at));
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

[[gnu::cold]]
AboutInfo HistoryMenu::CurrentAbout() const {
  AboutInfo about = about_;
  if (file_) {
    about.history_file = file_->Path();
    about.history_saved = file_->Saving();
  }
  return about;
}

namespace {

// Why `folder` cannot be shown (made if need be, then listed) in the
// system's words; empty when it can.
[[gnu::cold]]
QString FolderProblem(const QString& folder) {
  const std::filesystem::path path(folder.toStdU16String());
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && !std::filesystem::is_directory(path, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (!error) std::filesystem::directory_iterator(path, error);
  return error ? QString::fromLocal8Bit(error.message()) : QString();
}

}  // namespace

[[gnu::cold]]
void HistoryMenu::OpenHistoryFolder() {
  // A file manager asked for a folder that is not there says nothing the
  // player sees (xdg-open only writes to a terminal): the path, and why.
  if (const QString why = FolderProblem(saving_.folder); !why.isEmpty()) {
    showMessage_(mainWindow_,
                  {QStringLiteral("The history folder cannot be opened: %1. "
                                  "The history folder is:\n\n%2")
                       .arg(why, QDir::toNativeSeparators(saving_.folder)),
                   QStringLiteral("History Folder"), Message::Icon::kWarning});
    return;
  }
  if (saving_.open_folder &&
      saving_.open_folder(QUrl::fromLocalFile(saving_.folder))) {
    return;
  }
  // No file manager to open (none installed, or a browser page): the path,
  // to copy, still leads the player there.
  showMessage_(mainWindow_,
               {QStringLiteral("No file manager could be opened. The history "
                               "folder is:\n\n%1")
                    .arg(QDir::toNativeSeparators(saving_.folder)),
                QStringLiteral("History Folder")});
}

[[gnu::cold]]
void HistoryMenu::TellFileProblem(const QString& text, bool saving_stopped) {
  history_->AddNote(text);
  if (!saving_stopped) {
    WriteMessageToStandardError(
        {text, QString::fromUtf8(about_.program.display_name)});
    return;
  }
  if (stopTold_) return;
  stopTold_ = true;
  untold_ = Message{
      QStringLiteral("%1 cannot save today's history.\n\n%2\n\nPlay goes "
                     "on. The history folder is:\n%3")
          .arg(QString::fromUtf8(about_.program.display_name), text,
               QDir::toNativeSeparators(saving_.folder)),
      QStringLiteral("History Not Saved"), Message::Icon::kWarning};
  if (mainWindow_->isVisible()) ShowUntoldMessage();
}

[[gnu::cold]]
void HistoryMenu::ShowUntoldMessage() {
  if (!untold_) return;
  const Message message = *std::exchange(untold_, std::nullopt);
  showMessage_(mainWindow_, message);
}

bool HistoryMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mainWindow_) {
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
