// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A main window's history: every result of the evening, as rows in the
// program's own columns after "Time", shown in a window of its own.
//
// A program calls AddHistory once, as its main window is built, and records
// its rows in the controller it gets back. Then:
// - Ctrl+H anywhere in the main window opens the history window (built the
//   first time, so a start that never looks back pays nothing for the
//   table), or brings it to the front when it is open already (there is
//   only ever one); it shows everything recorded before it opened;
// - a right click on the main window opens a menu with "History…" and
//   "About…", wherever the clicked control has no menu of its own (text
//   boxes keep theirs); "About…" names the data files;
// - closing the main window closes the history window too.
//
// Given a folder to save in (WindowContext::saving), every row is also
// written to today's file there as it is added. The window then opens with
// the rows today's file already holds, above a row that says "— started
// again —" where this start began, followed by the new rows; the menu
// offers "History folder…" (a box with the folder's path where no file
// manager opens it), and About names today's file. A problem with the file
// is noted in the history window, once, and play goes on; one that stops
// the saving (the folder cannot be made or written, a full disk, a file of
// a newer version) is also told in one box over the main window through
// context.show_message, once it shows, and About then says "not saved".
// Other problems go to standard error.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "ui_common/program_record.h"
#include "ui_common/window_context.h"

class QAction;
class QWidget;

namespace vantor {

class HistoryMenu;
class HistoryModel;
class HistoryWindow;

// What the program tells about one of its columns. Numeric columns stand
// right-aligned, as on a score sheet; the meaning is the header's tooltip.
struct HistoryColumn {
  QString name;     // "Row"
  QString meaning;  // "the card's row chosen by the gunnery factor"
  bool numeric = false;
};

// The history of one main window: records its rows (and, through the
// model's rowsInserted, saves them), and builds its window when first
// opened.
class HistoryController : public QObject {
  Q_OBJECT

 public:
  // `title` is the window's caption ("Broadside History"); `columns` the
  // program's columns after "Time". The controller and its window belong
  // to `main_window`.
  HistoryController(const QString& title,
                    std::span<const HistoryColumn> columns,
                    QWidget* main_window, TimeOfDayClock clock);
  ~HistoryController() override;

  // Adds a row, stamped with the time, `cells` in the order of the columns.
  void Append(const QStringList& cells);
  // Adds a row saved earlier and read back, with its own time.
  void AppendSaved(const QStringList& row);

  // At a shared table (ui_common/table.h): adds, once, "Player" and
  // "Check" after the program's columns, shown and copied but never in a
  // day file.
  void ShowTableColumns();
  // A result of the table, `cells` in the program's columns; one that
  // `waits` for its elements is saved only once Settle gives its cells.
  // Returns its row.
  int AppendAtTable(const QStringList& cells, bool waits);
  void Settle(int row, const QStringList& cells);
  // The row's player and check; `why` is the check's tooltip.
  void SetTableCells(int row, const QString& player, const QString& check,
                     const QString& why = QString());

  // The lines above the table, replaced as a whole; none hides the area.
  void SetStatusLines(const QStringList& lines);
  // Adds a note below the status lines, for good (a problem with saving
  // the history, say).
  void AddNote(const QString& note);

  // The rows; the saving reads each one as it is added.
  const HistoryModel& Model() const { return *model_; }

  // Builds the window the first time, then shows it or brings it to the
  // front.
  void ShowWindow();
  // Closes the window if it was ever built.
  void CloseWindow();

  // Puts an entry of the program's in the main window's right-click menu,
  // before "About…".
  void AddMenuEntry(QAction* action);

 private:
  void ShowStatus();

  QString title_;
  QWidget* mainWindow_;
  std::vector<HistoryColumn> columns_;
  // A child of this controller.
  HistoryModel* model_;
  QStringList statusLines_;
  QStringList notes_;
  // Null until first opened. A child of the main window, but deleted by
  // this controller, before the model it shows.
  QPointer<HistoryWindow> window_;
  // Set by AddHistory; belongs to the main window.
  HistoryMenu* menu_ = nullptr;

  friend HistoryController* AddHistory(QWidget*, const ProgramRecord&,
                                       std::span<const HistoryColumn>,
                                       const WindowContext&);
};

// Makes the history "<program> History" of `main_window` (the record's
// display name), with `columns` after "Time", its rows stamped by
// context.clock and saved as context.saving says, opened by Ctrl+H and the
// menu, beside an About box telling the program's record and naming
// context.data_files. Returns the controller, which belongs to the main
// window.
HistoryController* AddHistory(QWidget* main_window,
                              const ProgramRecord& program,
                              std::span<const HistoryColumn> columns,
                              const WindowContext& context);

// The first program column of the row that marks where a later start of
// the day began: "— started again —".
QString StartedAgainText();

}  // namespace vantor
