// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The history's side of a shared table: the columns a table adds after
// the program's, the rows that wait for the table, and their player and
// check. Apart from the rest of the history, since no start runs it: its
// code is linked after the code a start runs (cmake/not_at_start.ld).
#include <array>

#include "ui_common/history.h"
#include "ui_common/history/history_model.h"
#include "ui_common/history/history_window.h"

namespace vantor {
namespace {

// What the table's own columns hold, as their headers' tooltips say.
std::array<HistoryColumn, 2> TableColumns() {
  return {HistoryColumn{QStringLiteral("Player"),
                        QStringLiteral("whose result it is")},
          HistoryColumn{QStringLiteral("Check"),
                        QStringLiteral("whether every device's part in it "
                                       "was checked")}};
}

}  // namespace

void HistoryModel::AppendWaiting(const QStringList& cells) {
  Insert(QStringList{TimeOfDayText(clock_())} + cells.mid(0, saved_columns_ - 1),
         false);
}

void HistoryModel::Settle(int row, const QStringList& cells) {
  const auto at = static_cast<std::size_t>(row);
  if (at >= rows_.size() || ready_index_[at] >= 0) return;
  for (int column = 1; column < saved_columns_; ++column) {
    rows_[at][column] = cells.value(column - 1);
  }
  ready_index_[at] = ready_++;
  emit dataChanged(index(row, 1), index(row, saved_columns_ - 1));
  emit rowReady(row);
}

void HistoryModel::AddUnsavedColumns(const QStringList& names) {
  if (names.isEmpty() || columns_.size() > saved_columns_) return;
  const auto first = static_cast<int>(columns_.size());
  beginInsertColumns(QModelIndex(), first,
                     first + static_cast<int>(names.size()) - 1);
  columns_ += names;
  for (QStringList& row : rows_) {
    while (row.size() < columns_.size()) row.append(QString());
  }
  endInsertColumns();
}

void HistoryModel::SetUnsavedCell(int row, int column, const QString& text,
                                  const QString& tooltip) {
  const auto at = static_cast<std::size_t>(row);
  if (at >= rows_.size() || column < saved_columns_ ||
      column >= columns_.size()) {
    return;
  }
  rows_[at][column] = text;
  if (tooltip.isEmpty()) {
    tooltips_.remove({row, column});
  } else {
    tooltips_.insert({row, column}, tooltip);
  }
  emit dataChanged(index(row, column), index(row, column));
}

void HistoryController::ShowTableColumns() {
  if (model_->Columns().size() > model_->SavedColumnCount()) return;
  const auto columns = TableColumns();
  model_->AddUnsavedColumns({columns[0].name, columns[1].name});
  columns_.insert(columns_.end(), columns.begin(), columns.end());
  if (window_) window_->DescribeColumns(columns);
}

int HistoryController::AppendAtTable(const QStringList& cells, bool waits) {
  ShowTableColumns();
  if (waits) {
    model_->AppendWaiting(cells);
  } else {
    model_->Append(cells);
  }
  return model_->rowCount() - 1;
}

void HistoryController::Settle(int row, const QStringList& cells) {
  model_->Settle(row, cells);
}

void HistoryController::SetTableCells(int row, const QString& player,
                                      const QString& check,
                                      const QString& why) {
  ShowTableColumns();
  const int first = model_->SavedColumnCount();
  model_->SetUnsavedCell(row, first, player);
  model_->SetUnsavedCell(row, first + 1, check, why);
}

}  // namespace vantor
