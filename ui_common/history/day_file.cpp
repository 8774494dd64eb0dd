// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history/day_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "common/history_text.h"
#include "ui_common/history/storage_sync.h"
#include "ui_common/history/day_file_io.h"
#include "ui_common/internal/tab_separated_text.h"

namespace vantor {
namespace {

// A day of play writes well under a megabyte; a larger file is not read
// (it would only hold up the start), though rows are still added to it.
constexpr qint64 kLargestReadFile = 16 * 1024 * 1024;

QString Lines(int count) {
  return count == 1 ? QStringLiteral("1 line")
                    : QStringLiteral("%1 lines").arg(count);
}

std::vector<std::string> Utf8(const QStringList& texts) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(texts.size()));
  for (const QString& text : texts) out.push_back(text.toStdString());
  return out;
}

}  // namespace

QString SystemErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

QString ProgramHistoryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Open runs inside the constructor, so `report` can be called before the caller has the finished
// object.
DayFile::DayFile(QString folder, DayClock today, QStringList columns,
                 Report report)
    : folder_(std::move(folder)),
      today_(std::move(today)),
      columns_(std::move(columns)),
      report_(std::move(report)) {
  Open(today_(), true);
}

DayFile::~DayFile() { Close(); }

QString DayFile::PathOf(QDate day) const {
  return QDir(folder_).absoluteFilePath(QString::fromStdString(
      HistoryFileName(day.year(), day.month(), day.day())));
}

QString DayFile::Path() const { return QDir::toNativeSeparators(PathOf(day_)); }

void DayFile::Open(QDate day, bool read_earlier) {
  day_ = day;
  const QString path = PathOf(day);
  const QString shown = QDir::toNativeSeparators(path);
  if (!QDir().mkpath(folder_)) {
    StopSaving(QStringLiteral("Cannot make the history folder %1.")
                   .arg(QDir::toNativeSeparators(folder_)));
    return;
  }

  // What the file holds decides whether this program may add to it.
  const std::vector<std::string> columns = Utf8(columns_);
  HistoryText text;
  QFile existing(path);
  if (existing.exists()) {
    // A device or a folder in the file's place would never end a read.
    if (!QFileInfo(path).isFile()) {
      StopSaving(QStringLiteral("%1 is not a file.").arg(shown));
      return;
    }
    if (!existing.open(QIODevice::ReadOnly)) {
      StopSaving(QStringLiteral("Cannot read %1: %2.")
                     .arg(shown, existing.errorString()));
      return;
    }
    const bool too_large = existing.size() > kLargestReadFile;
    QByteArray bytes =
        too_large ? existing.readLine(kLongestHistoryLine) : existing.readAll();
    text = ReadHistoryText(
        std::string_view(bytes.constData(),
                         static_cast<std::size_t>(bytes.size())),
        columns);
    if (too_large) {
      text.rows.clear();
      text.skipped_lines = 0;
      text.ends_inside_a_line = false;
      existing.seek(existing.size() - 1);
      char last = '\n';
      existing.getChar(&last);
      text.ends_inside_a_line = last != '\n';
      if (read_earlier && text.first_line == HistoryText::FirstLine::kColumns) {
        report_(QStringLiteral("%1 is larger than %2 MB: its rows are not "
                               "shown, and new rows are still added to it.")
                    .arg(shown)
                    .arg(kLargestReadFile / (1024 * 1024)),
                false);
      }
    }
  }
  if (text.first_line == HistoryText::FirstLine::kOther) {
    StopSaving(QStringLiteral("%1 does not begin with this version's column "
                              "names (it may come from a newer version): it "
                              "is left as it is, and its %2 after the first "
                              "are not shown.")
                   .arg(shown, Lines(text.skipped_lines)));
    return;
  }
  if (read_earlier) {
    hadEarlierLines_ = !text.rows.empty() || text.skipped_lines > 0;
    earlier_.reserve(text.rows.size());
    for (const std::vector<std::string>& cells : text.rows) {
      QStringList row;
      row.reserve(static_cast<qsizetype>(cells.size()));
      for (const std::string& cell : cells) {
        row.append(QString::fromStdString(cell));
      }
      earlier_.push_back(std::move(row));
    }
    if (text.skipped_lines > 0) {
      report_(QStringLiteral("%1 of %2 could not be read and %3 not shown.")
                  .arg(Lines(text.skipped_lines), shown,
                       text.skipped_lines == 1 ? QStringLiteral("is")
                                               : QStringLiteral("are")),
              false);
    }
  }

  QString error;
  file_ = OpenForAppending(path, &error);
  if (file_ < 0) {
    StopSaving(QStringLiteral("Cannot write %1: %2.").arg(shown, error));
    return;
  }
  QByteArray start;
  // A row cut short by a crash must not swallow the next one.
  if (text.ends_inside_a_line) start += '\n';
  if (text.first_line == HistoryText::FirstLine::kNone) {
    start += TabSeparatedLine(columns_);
  }
  // Rows kept back from the day before come after the column names.
  start += std::exchange(unsaved_, QByteArray());
  if (!start.isEmpty()) WriteOrKeep(start);
}

void DayFile::Close() {
  if (file_ >= 0) {
    // A last try for rows a full disk kept back: room may have been made.
    int error = 0;
    if (!unsaved_.isEmpty()) WriteAfterKept(QByteArray(), &error);
    CloseAppending(file_);
    partLeft_ = false;
  }
  file_ = -1;
}

void DayFile::StopSaving(const QString& why) {
  // Closes first, so Saving() is already false when the report callback runs.
  Close();
  report_(why + QStringLiteral(" The history is kept in memory only, until "
                               "the program is closed."),
          true);
}

bool DayFile::WriteAfterKept(const QByteArray& bytes, int* error) {
  QByteArray all = unsaved_ + bytes;
  // What a failed undo left in the file ends inside a line: the next line
  // starts on a line of its own.
  if (partLeft_) all.prepend('\n');
  bool part_left = false;
  *error = AppendWholeOrNothing(file_, all, &part_left);
  if (*error == 0) {
    unsaved_.clear();
    partLeft_ = false;
    KeepWrittenFilesInBrowser();
    return true;
  }
  partLeft_ = partLeft_ || part_left;
  return false;
}

void DayFile::WriteOrKeep(const QByteArray& bytes) {
  int error = 0;
  if (WriteAfterKept(bytes, &error)) return;
  // Nothing of it reached the file: kept, and written with the next row
  // that can be.
  unsaved_ += bytes;
  if (writeFailureTold_) return;
  writeFailureTold_ = true;
  report_(QStringLiteral("Cannot write %1: %2. Rows that cannot be saved "
                         "are kept, and written to it with the next row "
                         "that can be.")
              .arg(Path(), SystemErrorText(error)),
          true);
}

void DayFile::Append(const QStringList& row) {
  if (file_ < 0) return;
  const QDate today = today_();
  if (today != day_) {
    // Past midnight the rows go to the new day's file; rows kept back go
    // to their own day's if they can, else they come along.
    Close();
    Open(today, false);
    if (file_ < 0) return;
  }
  WriteOrKeep(TabSeparatedLine(row));
}

}  // namespace vantor
