// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Drives a real main window's history and About as a player does: Ctrl+H,
// the right-click menu, "About…", and Ctrl+A, Ctrl+C in the history window;
// and reads the history's table as drawn: its rows and status lines, where
// a cell's text stands, and the tooltip of a column's header.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "common/testing/test_only.h"
#include "ui_common/program_record.h"

class QMenu;
class QWidget;

namespace vantor {
class HistoryWindow;
}

namespace vantor::testing {

// Presses Ctrl+H in the shown main window; the history window that is
// visible afterwards, or null.
HistoryWindow* PressControlH(QWidget* main_window);

// The history window of the main window, if it was ever opened (it is
// built the first time it is); null otherwise.
HistoryWindow* HistoryWindowOf(const QWidget* main_window);

// The column names of the history's table, its rows, oldest first, each
// with its time first, as the table shows them, and the status lines above
// it (none when the area is hidden). Read with Ctrl+H; a history window
// that was not open before is closed again and the main window is active
// once more.
QStringList HistoryHeader(QWidget* main_window);
QList<QStringList> HistoryRows(QWidget* main_window);
QStringList HistoryStatusLines(QWidget* main_window);

// Right-clicks a free spot of the main window (its lower right corner); the
// entries of the menu that opens (none when no menu opens). The menu is
// closed again.
QStringList RightClickMenuEntries(QWidget* main_window);

// Chooses `entry` in an open menu; false when it has no such entry.
bool ChooseEntry(QMenu* menu, const QString& entry);

// Chooses `entry` from the right-click menu; false when no menu opens or
// it has no such entry.
bool ChooseFromMenu(QWidget* main_window, const QString& entry);

// Chooses "About…" from the right-click menu; the text of the box that
// opens (empty when none does). The box is closed again.
QString AboutBoxText(QWidget* main_window);

// Shows main_window and checks that its "About…" names each of `files` in
// `folder` by its full path, in the platform's own form.
void ExpectAboutNamesDataFiles(QWidget* main_window, const QString& folder,
                               std::span<const char* const> files);

// Shows main_window and checks that its "About…" opens with `record`: the
// display name, the summary, the version, the licence and the copyright.
void ExpectAboutTellsTheRecord(QWidget* main_window,
                               const ProgramRecord& record);

// Ctrl+H in the main window, then Ctrl+A, Ctrl+C in the history window's
// table; the clipboard as lines of tab-separated cells, the header line
// first (none when the history did not open).
QList<QStringList> CopiedWithKeys(QWidget* main_window);

// Where the text of a cell of the shown history window's table stands as
// drawn: the blank pixels between the cell's left edge and its leftmost
// dark pixel, and between its rightmost dark pixel and its right edge.
// Both are -1 when the cell shows nothing.
struct CellMargins {
  int left = -1;
  int right = -1;
};
CellMargins TextMarginsOfCell(HistoryWindow* history, int row, int column);

// Rests the mouse on the header of column in the shown history window; the
// tooltip that shows (empty when none). The tooltip is hidden again.
QString HeaderToolTip(HistoryWindow* history, int column);

// How a program's history column should look: numbers stand right, texts
// left, and the header's tooltip says what the column holds.
struct ColumnLook {
  bool numeric;
  const char* tooltip;
};
// Checks every column of the shown history window, as drawn in row, against
// looks, one per column in order.
void ExpectColumnsLook(HistoryWindow* history, int row,
                       const std::vector<ColumnLook>& looks);

}  // namespace vantor::testing
