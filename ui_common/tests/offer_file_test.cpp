// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The copy a program without a file dialog keeps for the player: whole,
// under the name offered, never over an earlier copy, and a place that
// cannot be written is said in words.
#include "ui_common/internal/offer_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vantor {
namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(KeepCopyIn, KeepsEachCopyWholeBesideTheOnesBefore) {
  const QTemporaryDir home;
  // The downloads folder of a new user may not exist yet.
  const QString folder = home.filePath("Downloads");
  const QString name = "Friday Anna broadside.jsonl";
  const QByteArray copies[] = {"{\"topic\": 1}\r\n", "second\n", ""};
  const char* kept_as[] = {"Friday Anna broadside.jsonl",
                           "Friday Anna broadside (2).jsonl",
                           "Friday Anna broadside (3).jsonl"};
  for (int copy = 0; copy < 3; ++copy) {
    SCOPED_TRACE(kept_as[copy]);
    const QString path = QDir(folder).filePath(kept_as[copy]);
    EXPECT_EQ(KeepCopyIn(folder, copies[copy], name),
              "A copy is in " + QDir::toNativeSeparators(path) + ".");
    EXPECT_EQ(Read(path), copies[copy]);
  }
  EXPECT_EQ(Read(QDir(folder).filePath(name)), copies[0]);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

TEST(KeepCopyIn, APlaceThatCannotBeWrittenIsSaid) {
  const QTemporaryDir home;
  // A file where the folder should be.
  const QString folder = home.filePath("Downloads");
  QFile in_the_way(folder);
  ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
  in_the_way.close();
  const auto told = KeepCopyIn(folder, "log", "Friday Anna broadside.jsonl");
  ASSERT_TRUE(told.has_value());
  EXPECT_TRUE(told->startsWith(QDir::toNativeSeparators(QDir(folder).filePath(
                                   "Friday Anna broadside.jsonl")) +
                               " cannot be written"))
      << told->toStdString();
}

}  // namespace
}  // namespace vantor
