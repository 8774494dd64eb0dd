// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Today's history file on its own: written row by row, read back, and left
// alone (with one report) when it cannot be written or is not ours.
#include "ui_common/history/day_file.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "common/history_text.h"
#include "ui_common/history/day_file_io.h"

namespace vantor::testing {
namespace {

const QStringList kColumns{"Time", "Event", "Card"};
const QDate kDay(2026, 12, 13);
constexpr char kFileName[] = "history-2026-12-13.tsv";
constexpr char kHeader[] = "Time\tEvent\tCard\n";

class DayFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(root_.isValid()); }

  QString Folder() const { return root_.filePath("Vantor/Broadside"); }
  QString FilePath() const { return Folder() + "/" + kFileName; }

  std::unique_ptr<DayFile> Open(DayClock today = [] { return kDay; }) {
    return std::make_unique<DayFile>(
        Folder(), std::move(today), kColumns,
        [this](const QString& text, bool saving_stopped) {
          reports_.append(text);
          stops_ += saving_stopped ? 1 : 0;
        });
  }

  void WriteFile(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QByteArray FileBytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QByteArray FileBytes() const { return FileBytes(FilePath()); }

  // Opens today's file where it cannot be written: the program plays on,
  // keeps the rows in memory only and says so once, naming the file.
  std::unique_ptr<DayFile> ExpectPlayOnWithoutSaving() {
    auto file = Open();
    EXPECT_FALSE(file->Saving());
    for (int i = 0; i < 3; ++i) file->Append({"21:00:00", "Draw", "9"});
    EXPECT_EQ(reports_.size(), 1) << "said once";
    EXPECT_EQ(stops_, 1);
    EXPECT_TRUE(reports_.value(0).startsWith(
        "Cannot write " + QDir::toNativeSeparators(FilePath()) + ": "))
        << reports_.value(0).toStdString();
    return file;
  }

  QTemporaryDir root_;
  QStringList reports_;
  // How many reports said the saving stopped.
  int stops_ = 0;
};

TEST_F(DayFileTest, WritesTheColumnsThenEachRowAsItIsAdded) {
  auto file = Open();
  EXPECT_TRUE(file->Saving());
  EXPECT_EQ(file->Path(), QDir::toNativeSeparators(FilePath()));
  EXPECT_EQ(FileBytes(), kHeader);
  file->Append({"20:15:00", "Draw", "7"});
  // On disk before Append returned, with nothing held back in a buffer.
  EXPECT_EQ(FileBytes(), QByteArray(kHeader) + "20:15:00\tDraw\t7\n");
  // Cells that would break the line or its columns become blanks, as in
  // Copy All; a short row is padded by the model, not here.
  file->Append({"20:16:00", "Fire\tcontrol\nhit", "8"});
  EXPECT_EQ(FileBytes(), QByteArray(kHeader) + "20:15:00\tDraw\t7\n" +
                             "20:16:00\tFire control hit\t8\n");
  EXPECT_TRUE(reports_.isEmpty()) << reports_.join('\n').toStdString();
}

TEST_F(DayFileTest, ReadsBackWhatAnEarlierStartWrote) {
  {
    auto first = Open();
    EXPECT_TRUE(first->EarlierRows().empty());
    EXPECT_FALSE(first->HadEarlierLines());
    first->Append({"20:15:00", "Draw", "caf\u00e9 \u2014"});
  }
  auto second = Open();
  ASSERT_EQ(second->EarlierRows().size(), 1u);
  EXPECT_EQ(second->EarlierRows()[0],
            (QStringList{"20:15:00", "Draw", "caf\u00e9 \u2014"}));
  EXPECT_TRUE(second->HadEarlierLines());
  second->Append({"21:00:00", "Draw", "9"});
  EXPECT_EQ(FileBytes().count(kHeader), 1) << "the columns are written once";
  EXPECT_TRUE(reports_.isEmpty());
}

TEST_F(DayFileTest, SkipsWhatItCannotReadWithOneReport) {
  WriteFile(QByteArray(kHeader) + "20:15:00\tDraw\t7\n" +
            QByteArray("\x7F"
                       "ELF\0\0\x01\n",
                       8) +
            "garbage\n" + QByteArray(10 * 1024 * 1024, 'x') +
            "\n20:16:00\tDraw\t8\n" + "20:17:00\tDr");  // cut short by a crash
  auto file = Open();
  ASSERT_EQ(file->EarlierRows().size(), 2u);
  EXPECT_EQ(file->EarlierRows()[1], (QStringList{"20:16:00", "Draw", "8"}));
  ASSERT_EQ(reports_.size(), 1);
  EXPECT_EQ(reports_[0], QStringLiteral("4 lines of %1 could not be read and "
                                        "are not shown.")
                             .arg(QDir::toNativeSeparators(FilePath())));
  // The next row starts a line of its own, and is read back whole.
  EXPECT_EQ(stops_, 0);
  EXPECT_TRUE(file->Saving());
  file->Append({"21:00:00", "Draw", "9"});
  EXPECT_TRUE(FileBytes().endsWith("\n20:17:00\tDr\n21:00:00\tDraw\t9\n"));
}

TEST_F(DayFileTest, LeavesAFileOfAnotherVersionAsItIs) {
  const QByteArray newer =
      "Time\tEvent\tCard\tWind\n20:15:00\tDraw\t7\tNW\n20:16:00\tDraw\t8\tN\n";
  WriteFile(newer);
  auto file = Open();
  EXPECT_FALSE(file->Saving());
  EXPECT_TRUE(file->EarlierRows().empty());
  file->Append({"21:00:00", "Draw", "9"});
  EXPECT_EQ(FileBytes(), newer);
  ASSERT_EQ(reports_.size(), 1);
  EXPECT_EQ(stops_, 1);
  EXPECT_EQ(reports_[0],
            QStringLiteral(
                "%1 does not begin with this version's column names (it may "
                "come from a newer version): it is left as it is, and its 2 "
                "lines after the first are not shown. The history is kept in "
                "memory only, until the program is closed.")
                .arg(QDir::toNativeSeparators(FilePath())));
}

TEST_F(DayFileTest, PlaysOnWhenTheFolderCannotBeWritten) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner);
  if (QFile file(Folder() + "/probe"); file.open(QIODevice::WriteOnly)) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows lets a folder marked read-only take new files";
#else
    GTEST_SKIP() << "this user writes into read-only folders (root)";
#endif
  }
  ExpectPlayOnWithoutSaving();
  QFile::setPermissions(Folder(),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Today's file marked read-only (as Windows marks it too): its rows are
// still shown, and it is left as it is.
TEST_F(DayFileTest, PlaysOnWhenTodaysFileIsReadOnly) {
  const QByteArray earlier = QByteArray(kHeader) + "20:00:00\tDraw\t4\n";
  WriteFile(earlier);
  QFile::setPermissions(FilePath(), QFile::ReadOwner);
  if (QFile file(FilePath()); file.open(QIODevice::Append)) {
    file.close();
    QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner);
    GTEST_SKIP() << "this user writes into read-only files (root)";
  }
  const std::unique_ptr<DayFile> file = ExpectPlayOnWithoutSaving();
  ASSERT_EQ(file->EarlierRows().size(), 1u);
  EXPECT_EQ(file->EarlierRows()[0], (QStringList{"20:00:00", "Draw", "4"}));
  EXPECT_EQ(FileBytes(), earlier);
  QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner);
}

// A file-size limit stands in for a full disk: past it, write() writes what
// still fits and then fails (the signal it would also raise is ignored), a
// real short write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(qint64 bytes) {
#ifndef Q_OS_WIN
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
    (void)bytes;
#endif
  }
  ~FileSizeLimit() { Lift(); }
  bool Set() const { return set_; }
  void Lift() {
#ifndef Q_OS_WIN
    if (!set_) return;
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
    set_ = false;
#endif
  }

 private:
#ifndef Q_OS_WIN
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
#endif
  bool set_ = false;
};

TEST_F(DayFileTest, ARowCutShortIsUndoneAndWrittenWithTheNextThatFits) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "Windows has no file-size limit (RLIMIT_FSIZE) to stand in "
                  "for a full disk";
#else
  auto file = Open();
  file->Append({"20:15:00", "Draw", "7"});
  const QByteArray first = QByteArray(kHeader) + "20:15:00\tDraw\t7\n";
  {
    // Room for half of the next row.
    FileSizeLimit limit(first.size() + 20);
    ASSERT_TRUE(limit.Set());
    for (int i = 0; i < 3; ++i) {
      file->Append({"20:16:0" + QString::number(i), "Draw",
                    QString(20, QChar('x'))});
      // Written whole or not at all: no part of a row is left.
      EXPECT_EQ(FileBytes(), first) << i;
    }
    EXPECT_FALSE(file->Saving());
  }
  ASSERT_EQ(reports_.size(), 1) << reports_.join('\n').toStdString();
  EXPECT_EQ(stops_, 1);
  EXPECT_TRUE(reports_[0].startsWith("Cannot write " +
                                     QDir::toNativeSeparators(FilePath()) +
                                     ": " + SystemErrorText(EFBIG) + ". "))
      << reports_[0].toStdString();

  // Room again: the rows kept back go first, in order, then the new one.
  file->Append({"20:17:00", "Draw", "9"});
  EXPECT_TRUE(file->Saving());
  const QString xs(20, QChar('x'));
  EXPECT_EQ(FileBytes(), first + ("20:16:00\tDraw\t" + xs + "\n" +
                                  "20:16:01\tDraw\t" + xs + "\n" +
                                  "20:16:02\tDraw\t" + xs + "\n")
                                     .toUtf8() +
                             "20:17:00\tDraw\t9\n");
  EXPECT_EQ(reports_.size(), 1) << "told once";
#endif
}

// Kept back to the last, the rows are written when the file is closed, if
// room was made by then.
TEST_F(DayFileTest, RowsKeptBackAreWrittenWhenTheFileCloses) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "Windows has no file-size limit (RLIMIT_FSIZE)";
#else
  auto file = Open();
  {
    FileSizeLimit limit(static_cast<qint64>(sizeof kHeader) + 5);
    ASSERT_TRUE(limit.Set());
    file->Append({"20:15:00", "Draw", "7"});
    EXPECT_EQ(FileBytes(), kHeader);
  }
  file.reset();
  EXPECT_EQ(FileBytes(), QByteArray(kHeader) + "20:15:00\tDraw\t7\n");
#endif
}

// Every copy takes the same lock around its write (and its undoing): while
// another copy holds it, a row waits.
TEST_F(DayFileTest, ARowWaitsWhileAnotherCopyHoldsTheLock) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "the lock is a byte range there (LockFileEx)";
#else
  auto file = Open();
  const int other = ::open(QFile::encodeName(FilePath()).constData(),
                           O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  auto appended = std::async(std::launch::async, [&file] {
    file->Append({"20:15:00", "Draw", "7"});
  });
  EXPECT_EQ(appended.wait_for(std::chrono::milliseconds(200)),
            std::future_status::timeout);
  EXPECT_EQ(FileBytes(), kHeader);
  ::flock(other, LOCK_UN);
  ::close(other);
  appended.get();
  EXPECT_EQ(FileBytes(), QByteArray(kHeader) + "20:15:00\tDraw\t7\n");
#endif
}

// A disk that is really full (a small file system of its own, which the
// test day_file.OnAFullDisk mounts in a private mount namespace and names
// in VANTOR_FULL_DISK): the row that does not fit leaves nothing behind,
// and goes in once room is made.
TEST(DayFileOnAFullDiskTest, ARowThatDoesNotFitLeavesNothing) {
  const QString disk = qEnvironmentVariable("VANTOR_FULL_DISK");
  if (disk.isEmpty()) GTEST_SKIP() << "run by the test day_file.OnAFullDisk";
  const QString folder = disk + "/Vantor/Broadside";
  QStringList reports;
  auto file = std::make_unique<DayFile>(
      folder, [] { return kDay; }, kColumns,
      [&reports](const QString& text, bool) { reports.append(text); });
  ASSERT_TRUE(file->Saving());
  // Everything else the disk holds, to the last byte it takes.
  QFile filler(disk + "/filler");
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray block(4096, 'f');
  for (int i = 0; i < 100000 && filler.write(block) == block.size(); ++i) {
  }
  for (int i = 0; i < 4096 && filler.write("f", 1) == 1; ++i) {
  }
  filler.close();
  // Longer than what is left of the day file's last block: part of it
  // would fit.
  const QString long_cell(6000, QChar('x'));
  file->Append({"20:15:00", "Draw", long_cell});
  QFile day(folder + "/" + kFileName);
  ASSERT_TRUE(day.open(QIODevice::ReadOnly));
  EXPECT_EQ(day.readAll(), kHeader);
  day.close();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains(SystemErrorText(ENOSPC)))
      << reports[0].toStdString();

  ASSERT_TRUE(QFile::remove(disk + "/filler"));
  file->Append({"20:16:00", "Draw", "8"});
  ASSERT_TRUE(day.open(QIODevice::ReadOnly));
  EXPECT_EQ(day.readAll(), QByteArray(kHeader) + "20:15:00\tDraw\t" +
                               long_cell.toUtf8() + "\n20:16:00\tDraw\t8\n");
  EXPECT_TRUE(file->Saving());
}

TEST_F(DayFileTest, ARowOfANewDayGoesToThatDaysFile) {
  QDate today = kDay;
  auto file = Open([&today] { return today; });
  file->Append({"23:59:59", "Draw", "7"});
  today = kDay.addDays(1);
  file->Append({"00:00:01", "Draw", "8"});
  EXPECT_EQ(FileBytes(), QByteArray(kHeader) + "23:59:59\tDraw\t7\n");
  EXPECT_EQ(FileBytes(Folder() + "/history-2026-12-14.tsv"),
            QByteArray(kHeader) + "00:00:01\tDraw\t8\n");
  EXPECT_EQ(file->Path(),
            QDir::toNativeSeparators(Folder() + "/history-2026-12-14.tsv"));
}

TEST_F(DayFileTest, TwoCopiesWritingAtOnceNeverMixTheirRows) {
  // Two copies of a program, each with its own open file, append long rows
  // at the same time.
  constexpr int kRows = 2000;
  auto first = Open();
  auto second = Open();
  const auto write = [](DayFile* file, char letter) {
    for (int i = 0; i < kRows; ++i) {
      file->Append(
          {"20:15:00", QString(2000, QChar(letter)), QString::number(i)});
    }
  };
  std::thread a(write, first.get(), 'a');
  std::thread b(write, second.get(), 'b');
  a.join();
  b.join();

  const HistoryText text =
      ReadHistoryText(FileBytes().toStdString(), {"Time", "Event", "Card"});
  EXPECT_EQ(text.skipped_lines, 0);
  ASSERT_EQ(text.rows.size(), 2u * kRows);
  int next[2] = {0, 0};
  for (const auto& row : text.rows) {
    const char letter = row[1].front();
    ASSERT_TRUE(letter == 'a' || letter == 'b');
    ASSERT_EQ(row[1], std::string(2000, letter)) << "a row mixed with another";
    // Each copy's rows stay in its own order.
    EXPECT_EQ(row[2], std::to_string(next[letter - 'a']++));
  }
  EXPECT_TRUE(reports_.isEmpty());
}

}  // namespace
}  // namespace vantor::testing
