// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history/history_model.h"

#include <utility>

namespace vantor {

// Keeps the history's rows in memory as a table for Qt's views. Append and AppendSaved both end in
// Insert, which pads the row, announces it to the views and then, if it is whole, emits rowReady
// for the day file. rows_ and ready_index_ hold one entry a row each, so they must grow together.
QString TimeOfDayText(QTime time) {
  // Built from numbers rather than a locale's time format: the text must
  // read the same on every desktop and paste the same into a spreadsheet.
  const QChar zero(u'0');
  return QStringLiteral("%1:%2:%3")
      .arg(time.hour(), 2, 10, zero)
      .arg(time.minute(), 2, 10, zero)
      .arg(time.second(), 2, 10, zero);
}

// saved_columns_ is counted from columns_, which must stay declared before it.
HistoryModel::HistoryModel(const QStringList& columns, TimeOfDayClock clock,
                           QObject* parent)
    : QAbstractTableModel(parent),
      columns_(QStringList{QStringLiteral("Time")} + columns),
      saved_columns_(static_cast<int>(columns_.size())),
      clock_(std::move(clock)) {}

void HistoryModel::Append(const QStringList& cells) {
  QStringList row;
  row.reserve(columns_.size());
  row.append(TimeOfDayText(clock_()));
  // One less than saved_columns_, as "Time" is already in: with two program columns that is 3 - 1
  // = 2, and a third cell is dropped rather than land in an unsaved column.
  row.append(cells.mid(0, saved_columns_ - 1));
  AppendSaved(row);
}

void HistoryModel::AppendSaved(const QStringList& stamped) {
  Insert(stamped.mid(0, saved_columns_), true);
}

void HistoryModel::Insert(QStringList row, bool ready) {
  while (row.size() < columns_.size()) row.append(QString());
  const int at = static_cast<int>(rows_.size());
  beginInsertRows(QModelIndex(), at, at);
  rows_.push_back(std::move(row));
  // A whole row, a waiting one and another whole one get 0, -1 and 1; settling the waiting row
  // then gives it 2.
  ready_index_.push_back(ready ? ready_++ : -1);
  endInsertRows();
  if (ready) emit rowReady(at);
}

int HistoryModel::ReadyIndex(int row) const {
  return ready_index_.at(static_cast<std::size_t>(row));
}

// The reference points into rows_: adding a row may move the rows and leave it dangling.
const QStringList& HistoryModel::Row(int row) const {
  return rows_.at(static_cast<std::size_t>(row));
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
      (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
    return {};
  }
  // An unsaved cell without a tooltip of its own falls through to its text, like a saved one.
  if (role == Qt::ToolTipRole && index.column() >= saved_columns_) {
    const auto tooltip = tooltips_.constFind({index.row(), index.column()});
    if (tooltip != tooltips_.constEnd()) return *tooltip;
  }
  return Row(index.row()).at(index.column());
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation,
                                  int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole &&
      section >= 0 && section < columns_.size()) {
    return columns_.at(section);
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace vantor
