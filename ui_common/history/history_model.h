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
//
// At a shared table the model grows columns after the program's that no
// day file holds (the result's player, the state of its check), and a row
// may wait before it is whole: another player's result shows while its
// elements are out, and is ready, for the day file, once it ends.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPair>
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

  // Adds, once, columns after the program's that are shown and copied but
  // never saved; every row has them, empty until set.
  void AddUnsavedColumns(const QStringList& names);
  // A row like Append's that is not ready: rowReady waits for Settle.
  void AppendWaiting(const QStringList& cells);
  // Replaces the program's cells of a waiting row, which is then ready.
  void Settle(int row, const QStringList& cells);
  // Sets an unsaved cell, with the tooltip it shows (its text when empty).
  void SetUnsavedCell(int row, int column, const QString& text,
                      const QString& tooltip = QString());

  // "Time" followed by the program's columns, and the unsaved ones.
  const QStringList& Columns() const { return columns_; }
  // "Time" and the program's columns: what a day file holds.
  int SavedColumnCount() const { return saved_columns_; }
  // The texts of row `row` (0 = oldest), "Time" first.
  const QStringList& Row(int row) const;
  // Where the row stands among the rows in the order they became ready
  // (the order a day file holds them in), or -1 while it waits.
  int ReadyIndex(int row) const;
  // The ready index the next row to become ready gets.
  int ReadyCount() const { return ready_; }

 signals:
  // Row `row` is whole: at once for a row appended, at Settle for one
  // that waited.
  void rowReady(int row);

 public:

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index,
                int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  void Insert(QStringList row, bool ready);

  QStringList columns_;
  int saved_columns_;
  TimeOfDayClock clock_;
  std::vector<QStringList> rows_;
  std::vector<int> ready_index_;
  int ready_ = 0;
  // Tooltips of unsaved cells, by row and column.
  QHash<QPair<int, int>, QString> tooltips_;
};

}  // namespace vantor
