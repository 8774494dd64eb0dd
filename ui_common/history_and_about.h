// What both main windows offer beside their own controls: Ctrl+H for the
// history window, and a right-click menu with "History…" and "About…".
//
// A program calls AddHistoryAndAbout once, with its main window, which
// makes the history's log (ui_common/history_log.h) the program records its
// rows in, and wires the key and the menu to it. Then:
// - Ctrl+H anywhere in the main window opens the history window (built the
//   first time), or brings it to the front when it is open already (there
//   is only ever one);
// - a right click on the main window opens the menu, wherever the clicked
//   control has no menu of its own (text boxes keep theirs);
// - closing the main window closes the history window too.
// The returned log belongs to the main window.
//
// Given a folder to save in, every row is also written to today's file
// there as it is added (ui_common/history_file.h). The window then opens
// with the rows today's file already holds, above a row that says
// "— started again —" where this start began, followed by the new rows;
// the menu offers "History folder…" (a box with the folder's path where no
// file manager opens it), and About names today's file. A problem with the
// file is noted in the history window, once, and play goes on; one that
// stops the saving (the folder cannot be made or written, a full disk, a
// file of a newer version) is also told in one box over the main window
// through `show_message`, once it shows, and About then says "not saved".
// Other problems go to standard error.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "ui_common/about_box.h"
#include "ui_common/history_file.h"
#include "ui_common/history_model.h"
#include "ui_common/message.h"

class QWidget;

namespace vantor {

class HistoryLog;

// Where and how a program saves its history.
struct HistorySaving {
  // Made once, here, rather than inline in each window library that passes
  // one on.
  HistorySaving();
  HistorySaving(const HistorySaving&);
  HistorySaving(HistorySaving&&) noexcept;
  HistorySaving& operator=(const HistorySaving&);
  HistorySaving& operator=(HistorySaving&&) noexcept;
  ~HistorySaving();

  // The folder of the day files; empty keeps the history in memory only.
  QString folder;
  DayClock today = LocalToday;
  // Shows a folder in the desktop's file manager ("History folder…"):
  // false when none could be opened. Where it is false or unset, a box
  // shows the folder's path instead.
  std::function<bool(const QUrl&)> open_folder;
};

// The program's own saving: its data folder, the real day, the desktop's
// file manager.
HistorySaving ProgramHistorySaving();

// The first program column of the row that marks where a later start of
// the day began: "— started again —".
QString StartedAgainText();

// What a program calls: makes the history "<program> History" of its main
// window, with `columns` after "Time" and rows stamped by `clock`, opened
// by Ctrl+H and the menu, beside an About box naming `data_files`; with a
// folder in `saving`, the history is saved there and today's earlier rows
// come back. Boxes go to `show_message`. Returns the log, which belongs to
// the main window. (The About details are made here, once, not in each
// window's library.)
HistoryLog* AddHistoryAndAbout(QWidget* main_window, const QString& program,
                               const QStringList& columns,
                               const QStringList& data_files,
                               TimeOfDayClock clock = LocalTimeOfDay,
                               HistorySaving saving = {},
                               MessageSink show_message = ReportMessage);

}  // namespace vantor
