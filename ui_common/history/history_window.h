// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The history window: every result of the evening in a table, to look back
// at and to copy.
//
// A top-level window that is not modal: the player keeps playing while it
// is open, and it shows each new row at once, scrolled to the newest.
// Optional status lines stand above the table (Broadside: one line per
// deck). Ctrl+A selects every row, Ctrl+C copies the selected rows, "Copy
// All" copies every row; copied text is tab-separated with the column names
// first (ui_common/internal/tab_separated_text.h). Esc closes the window; its
// rows stay and it opens again with ShowAndRaise().
//
// The window only shows the rows: they are recorded, from the program's
// first event, by the HistoryController (ui_common/history.h) that builds this
// window the first time the player opens it. Give the program's main window
// as `main_window`: the history window is then deleted with it and, not
// counting as a window of its own, never keeps the program running once the
// main window is closed.
//
// The table reads like a score sheet: the program names its numeric columns
// (HistoryColumn), whose cells stand right-aligned, and says what each
// column holds, which its header shows as a tooltip.
#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <span>

#include "ui_common/history.h"
#include "ui_common/history/history_model.h"

class QAction;
class QLabel;
class QPushButton;
class QTableView;

namespace vantor {

class HistoryColumnLook;

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // `title` is the window's caption ("Broadside History"); `model` holds
  // the rows, those recorded so far and those to come, and must outlive the
  // window.
  HistoryWindow(const QString& title, HistoryModel& model,
                QWidget* main_window);

  // Right-aligns the numeric columns and gives each header the tooltip
  // "<name>: <meaning>". Columns are matched by name; "Time" is described
  // by the window itself, and a column left out keeps left-aligned text
  // and no tooltip.
  void DescribeColumns(std::span<const HistoryColumn> columns);

  // The lines above the table, replaced as a whole; none hides the area.
  // Wrapped lines break at word ends rather than widen the window.
  void ShowStatus(const QStringList& lines, bool wrapped);

  // Shows the window, or brings it to the front if it is already open.
  void ShowAndRaise();

  // Puts the selected rows, or every row, on the clipboard. With no row
  // selected, CopySelected leaves the clipboard as it was.
  void CopySelected();
  void CopyAll();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateStatus();
  void CreateTable();
  void CreateCopyAll();
  // Ctrl+C and Ctrl+A for the table, Esc for the window.
  void CreateShortcuts();
  void LayOut();
  void ConnectHandlers();

  // Widens the columns so the texts of rows first to last fit, each up to
  // the widest a column grows by itself (a longer text ends in an ellipsis,
  // whole in its tooltip): O(columns) a row, each text measured once, so an
  // append stays cheap however long the history is. While the window shows
  // at the size it opened with, it widens with its columns, within its
  // screen.
  void FitColumnsTo(int first, int last);
  int TextWidth(const QString& text);
  // Widens the columns to what they need, and the last one to fill the
  // room left (never narrower than it needs).
  void ApplyColumnWidths();
  void FillLastColumn();
  // The width that shows every column whole, within the screen.
  int WidthForColumns() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

  HistoryModel& model_;
  // What the table shows: the model's cells, aligned and described.
  HistoryColumnLook* look_ = nullptr;
  QLabel* status_ = nullptr;
  QTableView* table_ = nullptr;
  QPushButton* copyAll_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* selectAll_ = nullptr;
  // What each column needs: its header, or its widest text.
  QList<int> wanted_;
  // Texts measured so far: most repeat, row after row.
  QHash<QString, int> textWidths_;
  // The width the window last gave itself, or -1 before it first showed;
  // once the player changes it, the size is theirs.
  int fittedWidth_ = -1;
};

}  // namespace vantor
