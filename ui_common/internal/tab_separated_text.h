// A table as tab-separated text, the form a spreadsheet or a game record
// takes on paste.
//
// The first line holds the column names, then one line per row in the
// model's order (oldest first in a history), whatever order the rows were
// picked in. Every line ends with "\n". A cell may not break its line or
// its columns: a tab, a carriage return, a line feed or any other line or
// paragraph separator inside a cell (a data file can hold odd text) becomes
// one blank each, so every line keeps exactly one cell per column.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

namespace vantor {

// A cell's text with its tabs and line breaks turned into blanks.
QString TabSafeCell(QString text);

// One line of cells made safe as above, tab-separated, ending with "\n"
// (the form a saved history file holds, row by row).
QString TabSeparatedLine(const QStringList& cells);

// The header line and every row of `model` (a flat table).
QString TabSeparatedText(const QAbstractItemModel& model);

// The header line and the rows numbered in `rows`, in model order; a row
// named twice is written once, and numbers outside the model are ignored.
QString TabSeparatedText(const QAbstractItemModel& model, QList<int> rows);

}  // namespace vantor
