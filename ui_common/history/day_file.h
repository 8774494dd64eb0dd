// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A program's history saved as it happens: one tab-separated file per
// calendar day ("history-2026-12-13.tsv") in the program's data folder, the
// column names as its first line, then one line per row, the same text as
// "Copy All" (common/history_text.h reads it back).
//
// Each row is written whole, with one write() of the complete line to a
// file opened for appending, before Append returns: a crash or a kill after
// that loses nothing, and two copies of a program writing the same day's
// file never mix parts of their rows.
//
// Saving never stands in the way of play. A file that cannot be written
// (the folder cannot be made, no permission, a full disk) or whose first
// line is not this program's column names (another version's file, or not
// a history file) is left as it is; the problem is told once through
// `report`, and the rows go on living in memory only. Lines that cannot be
// read are skipped and counted in one report.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ui_common/clocks.h"

namespace vantor {

// Where the programs keep their day files: the per-user data folder of the
// running application ("~/.local/share/Vantor/Broadside" on Linux).
QString ProgramHistoryFolder();

class DayFile {
 public:
  // Told the text of each problem, once per problem, in words a player can
  // act on, and whether it stopped the saving (which happens once at most:
  // a file that stopped is never written again).
  using Report = std::function<void(const QString& text, bool saving_stopped)>;

  // Opens today's file in `folder` (making the folder if need be) for
  // `columns` ("Time" first), reading the rows it already holds, and
  // writes the column names when the file is new.
  DayFile(QString folder, DayClock today, QStringList columns, Report report);
  ~DayFile();
  DayFile(const DayFile&) = delete;
  DayFile& operator=(const DayFile&) = delete;

  // The full path of the current day's file, as a player's system writes
  // paths.
  QString Path() const;
  QString Folder() const { return folder_; }

  // The rows today's file held when it was opened, oldest first, "Time"
  // first; and whether it held any line after its first (rows or not).
  const std::vector<QStringList>& EarlierRows() const { return earlier_; }
  bool HadEarlierLines() const { return hadEarlierLines_; }

  // Whether rows are being written (false once a problem stopped it).
  bool Saving() const { return file_ >= 0; }

  // Writes one row ("Time" first) as a whole line. A row of a new calendar
  // day goes to that day's file.
  void Append(const QStringList& row);

 private:
  // Opens the file of `day`; with `read_earlier`, reads its rows first.
  void Open(QDate day, bool read_earlier);
  void Close();
  // One write of the whole of `bytes`; false (and closed) when it failed.
  bool WriteWhole(const QByteArray& bytes);
  QString PathOf(QDate day) const;
  void StopSaving(const QString& why);

  QString folder_;
  DayClock today_;
  QStringList columns_;
  Report report_;
  QDate day_;
  int file_ = -1;
  std::vector<QStringList> earlier_;
  bool hadEarlierLines_ = false;
};

}  // namespace vantor
