// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using ::testing::HasSubstr;
using testing::LinesText;
using testing::PositionOrders;

// Checks how the orders and hex side files become lookup tables, first from text in memory and
// then from files on disk. The in-memory tests build both files line by line, parse them, and read
// cells back by die roll, ship size and sector; the cell of a given line comes from CellOfLine.
// The paths here are labels that must turn up in error messages, and no file is opened under them.
// The disk tests write real bytes into a folder of their own and go through LoadMovementTables,
// which adds encodings, line ends and missing files.
const std::string kOrdersPath = "/games/helmplot/BMDOrdersData.txt";
const std::string kHexPath = "/games/helmplot/BMDHexData.txt";

std::string NumberedLine(int line) { return "line " + std::to_string(line); }
std::string LineNumber(int line) { return std::to_string(line); }

// Orders line L reads "line L" and hex line L reads L, so every cell shows
// which line it came from.
Result<MovementTables> ParseNumberedFiles() {
  return ParseMovementTables(LinesText(kTableLines, NumberedLine),
                             LinesText(kTableLines, LineNumber), kOrdersPath,
                             kHexPath);
}

TEST(MovementTablesTest, LinesMapToSectorShipSizeAndDieRoll) {
  const Result<MovementTables> tables = ParseNumberedFiles();
  ASSERT_TRUE(tables.ok()) << tables.error();
  struct {
    int line, die_roll;
    ShipSize ship_size;
    int sector;
  } const cases[] = {{1, 1, ShipSize::kLight, 1},
                     {11, 1, ShipSize::kHeavy, 1},
                     {21, 1, ShipSize::kLight, 2},
                     {340, 10, ShipSize::kHeavy, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    const TableCell cell = CellOfLine(c.line);
    EXPECT_EQ(cell.die_roll, c.die_roll);
    EXPECT_EQ(cell.ship_size, c.ship_size);
    EXPECT_EQ(cell.sector, c.sector);
    EXPECT_EQ(tables.value().orders.At(c.die_roll, c.ship_size, c.sector),
              NumberedLine(c.line));
    // The parser stores 340 here although a side is 0 to 5, because it limits a hex line to 16
    // bits and not to the six sides.
    EXPECT_EQ(tables.value().hex_sides.At(c.die_roll, c.ship_size, c.sector),
              c.line);
  }
}

// 17 sectors * 2 sizes * 10 rolls give 340 cells for 340 lines. If two lines shared a cell, the
// one stored later would overwrite the other, and the lost line would read back a wrong number.
TEST(MovementTablesTest, EveryLineHasItsOwnCell) {
  const Result<MovementTables> tables = ParseNumberedFiles();
  ASSERT_TRUE(tables.ok()) << tables.error();
  for (int line = 1; line <= kTableLines; ++line) {
    const TableCell c = CellOfLine(line);
    // Stops the test here, since At throws for a cell outside the tables.
    ASSERT_TRUE(IsTableCell(c.die_roll, c.ship_size, c.sector)) << line;
    ASSERT_EQ(tables.value().hex_sides.At(c.die_roll, c.ship_size, c.sector),
              line);
  }
}

// IsTableCell and both At methods must agree on the limits: rolls 1 to 10, two sizes, sectors 1 to
// 17. The cases step just past each end.
TEST(MovementTablesTest, CellsOutsideTheTablesThrow) {
  const MovementTables tables;
  struct {
    int die_roll;
    ShipSize ship_size;
    int sector;
  } const cases[] = {{0, ShipSize::kLight, 1},
                     {11, ShipSize::kLight, 1},
                     // A size cast from a number that names neither.
                     {1, static_cast<ShipSize>(-1), 1},
                     {1, static_cast<ShipSize>(2), 1},
                     {1, ShipSize::kLight, 0},
                     {1, ShipSize::kHeavy, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(PositionOrders(c.die_roll, c.ship_size, c.sector));
    EXPECT_FALSE(IsTableCell(c.die_roll, c.ship_size, c.sector));
    EXPECT_THROW(tables.orders.At(c.die_roll, c.ship_size, c.sector),
                 std::out_of_range);
    EXPECT_THROW(tables.hex_sides.At(c.die_roll, c.ship_size, c.sector),
                 std::out_of_range);
  }
}

// Line 57 (sector 3, Heavy, die roll 7) of otherwise valid files.
constexpr int kCaseLine = 57;
// Worked out by hand from the line: 57 - 1 = 56 = 2 * 20 + 10 + 6, so third sector, second block,
// seventh roll. It has to change together with kCaseLine.
constexpr TableCell kCaseCell = {7, ShipSize::kHeavy, 3};

// The other 339 lines are plain "Hold" and "1", so a refusal or an odd value can come only from
// the line under test.
Result<MovementTables> ParseWithCaseLine(const std::string& orders_line,
                                         const std::string& hex_line) {
  return ParseMovementTables(
      LinesText(kTableLines,
                [&](int l) { return l == kCaseLine ? orders_line : "Hold"; }),
      LinesText(kTableLines,
                [&](int l) { return l == kCaseLine ? hex_line : "1"; }),
      kOrdersPath, kHexPath);
}

TEST(MovementTablesTest, HexLinesReadLenientlyAndRoundHalfToEven) {
  struct {
    const char* line;
    std::int16_t side;
  } const cases[] = {{"  3", 3}, {"x", 0},      {"", 0},    {"2.5", 2},
                     {"3.5", 4}, {"5 side", 5}, {"-1", -1}, {"32767", 32767}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("hex line \"") + c.line + "\"");
    const Result<MovementTables> tables = ParseWithCaseLine("Hold", c.line);
    ASSERT_TRUE(tables.ok()) << tables.error();
    EXPECT_EQ(tables.value().hex_sides.At(
                  kCaseCell.die_roll, kCaseCell.ship_size, kCaseCell.sector),
              c.side);
  }
}

// 40000 and -40000 are readable numbers outside the 16-bit range, while 1E999 is too large even
// for a double. All three must end in an error, not in a wrapped or clamped side.
TEST(MovementTablesTest, HexLineBeyondSixteenBitsNamesFileLineAndText) {
  for (const char* line : {"40000", "-40000", "1E999"}) {
    SCOPED_TRACE(line);
    const Result<MovementTables> tables = ParseWithCaseLine("Hold", line);
    ASSERT_FALSE(tables.ok());
    // The message quotes the line's text unchanged and counts lines from 1. Its 57 is written out,
    // so it must follow kCaseLine.
    EXPECT_EQ(tables.error(),
              kHexPath + " line 57 reads \"" + line +
                  "\", which does not fit a hex side: a whole number from "
                  "-32768 to 32767, where 0 to 5 name the six sides.");
  }
}

// Unlike hex lines, orders keep their leading and trailing blanks, and an empty line is valid. The
// difference matters later: the Standard rules roll again on an empty entry but accept one made of
// blanks.
TEST(MovementTablesTest, OrdersLinesAreTakenWhole) {
  for (const char* line : {"   ", "", "  Turn 1 hexside to port  ", "Café"}) {
    SCOPED_TRACE(std::string("orders line \"") + line + "\"");
    const Result<MovementTables> tables = ParseWithCaseLine(line, "1");
    ASSERT_TRUE(tables.ok()) << tables.error();
    EXPECT_EQ(tables.value().orders.At(kCaseCell.die_roll, kCaseCell.ship_size,
                                       kCaseCell.sector),
              line);
  }
}

// Either file can be the short one, and the message names it. The three counts also cover the
// wording: "339 lines", "1 line" and "no lines".
TEST(MovementTablesTest, ShortFilesAreRefusedWithTheirLineCount) {
  const std::string full_orders = LinesText(kTableLines, NumberedLine);
  const std::string full_hex = LinesText(kTableLines, LineNumber);
  struct {
    std::string orders, hex, error;
  } const cases[] = {
      {LinesText(339, NumberedLine), full_hex,
       kOrdersPath + " has only 339 lines; it needs 340, one for each "
                     "sector, ship size and die roll."},
      {full_orders, LinesText(1, LineNumber),
       kHexPath + " has only 1 line; it needs 340, one for each sector, "
                  "ship size and die roll."},
      {full_orders, "",
       kHexPath + " has no lines; it needs 340, one for each sector, ship "
                  "size and die roll."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const Result<MovementTables> tables =
        ParseMovementTables(c.orders, c.hex, kOrdersPath, kHexPath);
    ASSERT_FALSE(tables.ok());
    EXPECT_EQ(tables.error(), c.error);
  }
}

TEST(MovementTablesTest, LinesAfterTheLastAreNotRead) {
  const Result<MovementTables> tables = ParseMovementTables(
      LinesText(kTableLines, NumberedLine) + "extra\n",
      LinesText(kTableLines, LineNumber) + "1E999\n", kOrdersPath, kHexPath);
  ASSERT_TRUE(tables.ok()) << tables.error();
  EXPECT_EQ(tables.value().orders.At(10, ShipSize::kHeavy, 17), "line 340");
}

// Files on disk, in a folder of this test's own.
class MovementTablesFileTest : public ::testing::Test {
 protected:
  // The folder carries the test's name, so tests of this fixture don't meet in one folder.
  // Clearing it first removes what an interrupted run may have left, which would spoil the test
  // for missing files.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ = std::filesystem::path(::testing::TempDir()) /
                 (std::string("movement_tables_") + info->name());
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // Binary mode keeps "\r\n" and single bytes as given; text mode on Windows would change the line
  // ends. The temporary stream closes at the end of the statement, so the bytes are on disk before
  // a load follows.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }

  // Error messages give the absolute path, so the expected text needs it too, even where the
  // temporary folder is given as a relative one.
  std::string PathOf(const std::string& name) const {
    return std::filesystem::absolute(directory_ / name).string();
  }

  std::filesystem::path directory_;
};

TEST_F(MovementTablesFileTest, ReadsWindowsFilesWithBomAndCrLf) {
  std::string orders = "\xEF\xBB\xBF";
  std::string hex;
  for (int line = 1; line <= kTableLines; ++line) {
    orders +=
        (line == 2 ? std::string("Caf\xC3\xA9") : NumberedLine(line)) + "\r\n";
    hex += LineNumber(line) + "\r";
  }
  Write(kOrdersFileName, orders);
  Write(kHexFileName, hex);
  const Result<MovementTables> tables = LoadMovementTables(directory_);
  ASSERT_TRUE(tables.ok()) << tables.error();
  EXPECT_EQ(tables.value().orders.At(1, ShipSize::kLight, 1), "line 1");
  EXPECT_EQ(tables.value().orders.At(2, ShipSize::kLight, 1), "Café");
  EXPECT_EQ(tables.value().orders.At(10, ShipSize::kHeavy, 17), "line 340");
  EXPECT_EQ(tables.value().hex_sides.At(10, ShipSize::kHeavy, 17), 340);
}

// The byte E9 followed by a line end is not valid UTF-8, so the file has to be read as
// Windows-1252, where it is "é". The table holds the converted text.
TEST_F(MovementTablesFileTest, ReadsWindows1252Text) {
  Write(kOrdersFileName, LinesText(kTableLines, [](int l) {
          return l == 1 ? std::string("Caf\xE9") : NumberedLine(l);
        }));
  Write(kHexFileName, LinesText(kTableLines, LineNumber));
  const Result<MovementTables> tables = LoadMovementTables(directory_);
  ASSERT_TRUE(tables.ok()) << tables.error();
  EXPECT_EQ(tables.value().orders.At(1, ShipSize::kLight, 1), "Café");
}

// With both files missing the orders file is reported, so it is checked first. Once it exists, the
// hex file is the one named.
TEST_F(MovementTablesFileTest, MissingFilesAreNamedByTheirFullPath) {
  EXPECT_EQ(LoadMovementTables(directory_).error(),
            PathOf(kOrdersFileName) + " is missing.");
  Write(kOrdersFileName, LinesText(kTableLines, NumberedLine));
  EXPECT_EQ(LoadMovementTables(directory_).error(),
            PathOf(kHexFileName) + " is missing.");
}

TEST_F(MovementTablesFileTest, ShortFileOnDiskIsNamedByItsFullPath) {
  Write(kOrdersFileName, LinesText(kTableLines, NumberedLine));
  Write(kHexFileName, LinesText(200, LineNumber));
  const Result<MovementTables> tables = LoadMovementTables(directory_);
  ASSERT_FALSE(tables.ok());
  EXPECT_THAT(tables.error(),
              HasSubstr(PathOf(kHexFileName) + " has only 200 lines"));
}

}  // namespace
}  // namespace vantor
