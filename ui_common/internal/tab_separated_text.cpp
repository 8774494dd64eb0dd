// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/tab_separated_text.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <string>
#include <vector>

#include "common/history_text.h"

namespace vantor {
namespace {

// The model's column names (row -1) or one of its rows, as a line.
[[gnu::cold]]
QString ModelLine(const QAbstractItemModel& model, int row) {
  const int columns = model.columnCount();
  std::vector<std::string> cells;
  cells.reserve(static_cast<std::size_t>(columns));
  for (int column = 0; column < columns; ++column) {
    // Both calls use the default display role, so a cell holds the text a view would show; a value
    // that has no string form becomes an empty cell and still keeps its column.
    const QVariant cell = row < 0 ? model.headerData(column, Qt::Horizontal)
                                  : model.data(model.index(row, column));
    cells.push_back(cell.toString().toStdString());
  }
  return QString::fromStdString(HistoryLine(cells));
}

}  // namespace

QByteArray TabSeparatedLine(const QStringList& cells) {
  std::vector<std::string> utf8;
  utf8.reserve(static_cast<std::size_t>(cells.size()));
  for (const QString& cell : cells) utf8.push_back(cell.toStdString());
  return QByteArray::fromStdString(HistoryLine(utf8));
}

[[gnu::cold]]
QString TabSeparatedText(const QAbstractItemModel& model) {
  // The line from HistoryLine brings its own line end, so lines are joined with nothing between
  // them; a model without rows gives the header alone.
  QString text = ModelLine(model, -1);
  const int rows = model.rowCount();
  for (int row = 0; row < rows; ++row) text += ModelLine(model, row);
  return text;
}

[[gnu::cold]]
QString TabSeparatedText(const QAbstractItemModel& model, QList<int> rows) {
  // std::unique drops only neighbouring repeats, so the sort must come first: {3, 1, 3} becomes
  // {1, 3, 3}, then {1, 3}. `rows` is a copy, so the caller's list keeps its order.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QString text = ModelLine(model, -1);
  for (int row : rows) {
    // The lower bound matters too: ModelLine takes a negative row as the header and would write
    // the column names again.
    if (row >= 0 && row < model.rowCount()) text += ModelLine(model, row);
  }
  return text;
}

}  // namespace vantor
