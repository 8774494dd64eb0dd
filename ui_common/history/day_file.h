// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A program's history saved as it happens: one tab-separated file per
// calendar day ("history-2026-12-13.tsv") in the program's data folder, the
// column names as its first line, then one line per row, the same text as
// "Copy All" (common/history_text.h reads it back).
//
// Each row is written whole or not at all, with one write of the complete
// line to a file opened for appending, before Append returns: a crash or a
// kill after that loses nothing. The write is made under a lock that every
// copy of a program takes (two copies may add to the same day's file), so
// their rows never mix, and a write cut short by a full disk is undone,
// the file cut back to where it ended, which never cuts another copy's row.
// A row that could not be saved is kept, and written with the next row
// that can be (or, at the last, when the file is closed).
//
// Saving never stands in the way of play. A file that cannot be opened
// for writing (the folder cannot be made, no permission) or whose first
// line is not this program's column names (another version's file, or not
// a history file) is left as it is, and the rows go on living in memory
// only; a write that fails keeps its row back as above. Each problem is
// told once through `report`. Lines that cannot be read are skipped and
// counted in one report.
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
  // act on, and whether it stopped the saving: for good (a file that
  // cannot be opened is never written), or for as long as rows are kept
  // back (a failed write, told once however often it fails).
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

  // Whether every row so far is in the file: false once a problem stopped
  // the saving, and while rows are kept back.
  bool Saving() const { return file_ >= 0 && unsaved_.isEmpty(); }

  // Writes one row ("Time" first) as a whole line. A row of a new calendar
  // day goes to that day's file.
  void Append(const QStringList& row);

 private:
  // Opens the file of `day`; with `read_earlier`, reads its rows first.
  void Open(QDate day, bool read_earlier);
  void Close();
  // Writes the rows kept back, then `bytes`, all or nothing; true when
  // they were written, else false with the errno value in `error`.
  bool WriteAfterKept(const QByteArray& bytes, int* error);
  // As WriteAfterKept, keeping `bytes` back when it fails (told once).
  void WriteOrKeep(const QByteArray& bytes);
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
  // Lines not yet in the file, oldest first.
  QByteArray unsaved_;
  // Whether a write's undoing failed, leaving part of a line at the end.
  bool partLeft_ = false;
  bool writeFailureTold_ = false;
};

}  // namespace vantor
