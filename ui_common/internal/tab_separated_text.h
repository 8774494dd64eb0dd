// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A table as tab-separated text, the form a spreadsheet or a game record
// takes on paste, and the form of a saved history file
// (common/history_text.h, whose HistoryLine writes every line).
//
// The first line holds the column names, then one line per row in the
// model's order (oldest first in a history), whatever order the rows were
// picked in. Every line ends with "\n", and keeps exactly one cell per
// column.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

namespace vantor {

// One line of cells, as HistoryLine writes it, in UTF-8.
QByteArray TabSeparatedLine(const QStringList& cells);

// The header line and every row of `model` (a flat table).
QString TabSeparatedText(const QAbstractItemModel& model);

// The header line and the rows numbered in `rows`, in model order; a row
// named twice is written once, and numbers outside the model are ignored.
QString TabSeparatedText(const QAbstractItemModel& model, QList<int> rows);

}  // namespace vantor
