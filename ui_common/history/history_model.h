// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The history of one window's life: one row per result or event, for the
// history window's table.
//
// The first column is always "Time", the local time of day the row was
// added ("HH:MM:SS"); the program names the columns after it. Rows are only
// ever appended, oldest first; saving them is the work of
// ui_common/history/day_file.h, through rowsInserted. Appending is amortised
// O(1) (one row inserted at the end), so an evening of thousands of rows
// stays instant.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTime>
#include <vector>

#include "ui_common/clocks.h"

namespace vantor {

// "HH:MM:SS", 24-hour, with leading zeros.
QString TimeOfDayText(QTime time);

class HistoryModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `columns` are the program's column names, without "Time".
  explicit HistoryModel(const QStringList& columns,
                        TimeOfDayClock clock = LocalTimeOfDay,
                        QObject* parent = nullptr);

  // Adds a row at the end: the time from the clock, then `cells` in the
  // order of the program's columns. Missing cells are empty; cells beyond
  // the last column are dropped.
  void Append(const QStringList& cells);
  // Adds a row saved earlier and read back, with its own time ("Time"
  // first); padded or cut to the columns like Append.
  void AppendSaved(const QStringList& row);

  // "Time" followed by the program's columns.
  const QStringList& Columns() const { return columns_; }
  // The texts of row `row` (0 = oldest), "Time" first.
  const QStringList& Row(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index,
                int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QStringList columns_;
  TimeOfDayClock clock_;
  std::vector<QStringList> rows_;
};

}  // namespace vantor
