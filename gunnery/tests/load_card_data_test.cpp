// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Loading the four card files from a directory on disk.
#include "gunnery/load_card_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gunnery/testing/card_file_fixture.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using testing::kBB;
using testing::kCA;
using testing::kCL;
using testing::kDD;

// Each test starts with a directory holding four valid encoded files, one per ship type. It then
// overwrites or removes some of them and calls LoadCardData, so a reported fault comes from what
// the test itself changed.
class LoadCardDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name goes into the path, so tests of this fixture don't share files even
    // when they run at the same time.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ = fs::path(::testing::TempDir()) /
                 (std::string("gunnery_") + info->name());
    // A run that broke off may have left files here. Removing a directory that doesn't exist is no
    // error.
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    for (ShipType t : kAllShipTypes) {
      Write(t, testing::EncodedCardFile(t));
    }
  }

  void TearDown() override { fs::remove_all(directory_); }

  // Replaces the file SetUp wrote. Binary mode keeps line ends and NUL bytes exactly as given, and
  // the stream closes on return, so the bytes are on file before the test loads them.
  void Write(ShipType t, const std::string& bytes) {
    std::ofstream out(Path(t), std::ios::binary);
    out << bytes;
  }

  fs::path Path(ShipType t) const {
    return directory_ / kCardFileNames[Index(t)];
  }

  fs::path directory_;
};

TEST_F(LoadCardDataTest, LoadsTheFourFiles) {
  // Only the DD file gets the byte order mark and CRLF line ends, yet the whole table must equal
  // the one from plain files.
  const testing::CardFileLayout windows{
      .separator = ", ", .line_end = "\r\n", .special_texts = {}, .cards = 30};
  Write(kDD, "\xEF\xBB\xBF" + testing::EncodedCardFile(kDD, windows));
  const Result<CardTable> table = LoadCardData(directory_);
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table.value(), testing::EncodedCardTable());
}

TEST_F(LoadCardDataTest, MissingFileIsNamedByItsFullPath) {
  fs::remove(Path(kCL));
  const Result<CardTable> table = LoadCardData(directory_);
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error(), fs::absolute(Path(kCL)).string() + " is missing.");
}

TEST_F(LoadCardDataTest, AllFilesMustOpenBeforeAnyCardIsRead) {
  // The BB file is broken at card 1, but the missing DD file is found first.
  Write(kBB, "x\n");
  fs::remove(Path(kDD));
  const Result<CardTable> table = LoadCardData(directory_);
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error(), fs::absolute(Path(kDD)).string() + " is missing.");
}

TEST_F(LoadCardDataTest, FaultInAFileNamesItsFullPath) {
  // A row takes twelve numbers, three ranges for each of four targets, so the text runs out after
  // two, still in row 1.
  Write(kCA, "1,2\n");
  const Result<CardTable> table = LoadCardData(directory_);
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error(), fs::absolute(Path(kCA)).string() +
                               " ends in card 1, row 1; 30 cards are needed");
}

TEST_F(LoadCardDataTest, BinaryFileIsRefused) {
  // The length is needed because a string built from the bare literal would stop at the NUL. The
  // seven bytes include it and the line break.
  Write(kBB, std::string("1,2\0,3\n", 7));
  const Result<CardTable> table = LoadCardData(directory_);
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error(), fs::absolute(Path(kBB)).string() +
                               " holds NUL bytes; it is not a text file.");
}

}  // namespace
}  // namespace vantor
