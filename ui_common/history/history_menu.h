// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The main window's side of the history (ui_common/history.h): Ctrl+H and
// the right-click menu open it, "About…" tells about the program, "History
// folder…" shows where the history is saved (a box with the folder's path
// where no file manager opens it), and closing the main window closes the
// history. A problem with today's file is a note in the history; one that
// stops the saving is also told once in a box over the main window, once
// it shows, and About then says "not saved". AddHistory makes one per main
// window.
#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "ui_common/history/about_box.h"
#include "ui_common/history/day_file.h"
#include "ui_common/message.h"
#include "ui_common/window_context.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace vantor {

class HistoryController;

class HistoryMenu : public QObject {
 public:
  // Belongs to main_window; its boxes go to show_message.
  HistoryMenu(QWidget* main_window, HistoryController* history, AboutInfo about,
              MessageSink show_message);

  // Opens today's file in `saving.folder`, shows the rows it already holds
  // and writes every row added from now on to it; offers "History
  // folder…", which opens that folder with `saving.open_folder`.
  void SaveIn(HistorySaving saving);
  // An entry of the program's, before "About…".
  void InsertEntry(QAction* action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddAction(const QString& text, const char* name);
  // Built the first time it is asked for, with the actions as they are.
  void PopUpMenu(const QPoint& at);
  // About as things stand now: today's file may have changed at midnight,
  // or stopped being written.
  AboutInfo CurrentAbout() const;
  void OpenHistoryFolder();
  // Every problem with today's file is a note in the history; one that
  // stops the saving is also told in a box over the main window (once it
  // shows), since a player who never opens the history would believe the
  // evening kept. Others go to standard error only.
  void TellFileProblem(const QString& text, bool saving_stopped);
  void ShowUntoldMessage();

  QWidget* mainWindow_;
  HistoryController* history_;
  AboutInfo about_;
  MessageSink showMessage_;
  QList<QAction*> entries_;
  QMenu* menu_ = nullptr;
  std::unique_ptr<DayFile> file_;
  HistorySaving saving_;
  // The box that saving stopped: told once a run, and kept here while the
  // main window is not shown yet.
  bool stopTold_ = false;
  std::optional<Message> untold_;
};

}  // namespace vantor
