// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/history_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using FirstLine = HistoryText::FirstLine;

// Feeds in-memory byte strings to the history reader and checks the rows, the skipped-line count
// and the verdict on the first line, then checks the writing side: file name, line and cell. Both
// sides are tied together by a round trip, where a header and a row made by HistoryLine must come
// back through ReadHistoryText with nothing skipped. The column list below is shared by the
// reading tests, which pass it as the expected header and so as the number of cells a row must
// have. No file is opened here.
const std::vector<std::string> kColumns{"Time", "Event", "Card"};
// Must stay equal to kColumns joined by tabs plus a line feed, or the cases that expect
// FirstLine::kColumns no longer match.
const std::string kHeader = "Time\tEvent\tCard\n";

// Each case pins what counts as skipped. The first line is not counted even when it is foreign:
// three lines under other columns give 2, not 3. A lone CR does not end a line here: "Dr\raw"
// spoils one row, where a split would leave two broken pieces and raise that case's count from 2
// to 3.
TEST(HistoryTextTest, ReadsTheRowsItCanAndCountsTheOthers) {
  // Three proper cells with a valid time, so length alone can refuse it: the text before the x's
  // puts it 14 bytes over kLongestHistoryLine.
  const std::string long_line =
      "20:00:00\tDraw\t" + std::string(kLongestHistoryLine, 'x') + "\n";
  struct {
    const char* name;
    // A std::string rather than a C string, because two cases hold NUL bytes and pass their length
    // explicitly.
    std::string bytes;
    FirstLine first_line;
    Rows rows;
    int skipped;
  } cases[] = {
      {"empty file", "", FirstLine::kNone, {}, 0},
      {"header only", kHeader, FirstLine::kColumns, {}, 0},
      {"two rows",
       kHeader + "20:15:00\tDraw\t7\n21:00:05\tShuffle\t\n",
       FirstLine::kColumns,
       {{"20:15:00", "Draw", "7"}, {"21:00:05", "Shuffle", ""}},
       0},
      {"CRLF and a byte-order mark",
       "\xEF\xBB\xBFTime\tEvent\tCard\r\n20:15:00\tDraw\t7\r\n",
       FirstLine::kColumns,
       {{"20:15:00", "Draw", "7"}},
       0},
      {"Windows-1252 text",
       kHeader + "20:15:00\tDraw\tcaf\xE9\n",
       FirstLine::kColumns,
       {{"20:15:00", "Draw", "caf\xC3\xA9"}},
       0},
      {"UTF-8 text",
       kHeader + "20:15:00\t\xE2\x80\x94 started again \xE2\x80\x94\t\n",
       FirstLine::kColumns,
       {{"20:15:00", "\xE2\x80\x94 started again \xE2\x80\x94", ""}},
       0},
      {"too few and too many cells",
       kHeader + "20:15:00\tDraw\n20:15:01\tDraw\t7\tx\n20:15:02\tDraw\t8\n",
       FirstLine::kColumns,
       {{"20:15:02", "Draw", "8"}},
       2},
      {"not a time first",
       kHeader + "8:15:00\tDraw\t7\n25:00:00\tDraw\t7\nabc\tDraw\t7\n",
       FirstLine::kColumns,
       {},
       3},
      {"control characters",
       kHeader + std::string("20:15:00\tDr\0aw\t7\n", 17) +
           "20:15:01\tDr\raw\t7\n20:15:02\tDraw\t7\n",
       FirstLine::kColumns,
       {{"20:15:02", "Draw", "7"}},
       2},
      {"a runaway line",
       kHeader + long_line + "20:15:02\tDraw\t7\n",
       FirstLine::kColumns,
       {{"20:15:02", "Draw", "7"}},
       1},
      {"empty lines and a repeated header are no damage",
       kHeader + "\n" + kHeader + "20:15:02\tDraw\t7\n\r\n",
       FirstLine::kColumns,
       {{"20:15:02", "Draw", "7"}},
       0},
      {"a last line cut short",
       kHeader + "20:15:02\tDraw\t7\n20:16:00\tDr",
       FirstLine::kColumns,
       {{"20:15:02", "Draw", "7"}},
       1},
      {"a last line cut short that looks whole",
       kHeader + "20:15:02\tDraw\t7\n20:16:00\tDraw\t8",
       FirstLine::kColumns,
       {{"20:15:02", "Draw", "7"}},
       1},
      {"another version's columns",
       "Time\tEvent\tCard\tWind\n20:15:02\tDraw\t7\tW\n20:16:00\tDraw\t8\tW\n",
       FirstLine::kOther,
       {},
       2},
      {"binary garbage",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\n\xFF\xFE\n",
                   13),
       FirstLine::kOther,
       {},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryText text = ReadHistoryText(c.bytes, kColumns);
    EXPECT_EQ(text.first_line, c.first_line);
    EXPECT_EQ(text.rows, c.rows);
    EXPECT_EQ(text.skipped_lines, c.skipped);
  }
}

TEST(HistoryTextTest, TellsWhetherTheLastLineWasCutShort) {
  EXPECT_FALSE(ReadHistoryText("", kColumns).ends_inside_a_line);
  EXPECT_FALSE(ReadHistoryText(kHeader, kColumns).ends_inside_a_line);
  EXPECT_TRUE(ReadHistoryText("Time\tEv", kColumns).ends_inside_a_line);
  // A row with all its cells still counts as cut short without its line feed, since "7" could be
  // the start of "75".
  EXPECT_TRUE(ReadHistoryText(kHeader + "20:15:02\tDraw\t7", kColumns)
                  .ends_inside_a_line);
}

// Month and day are padded to two digits, so names of four-digit years sort by date.
TEST(HistoryTextTest, NamesTheFileOfADay) {
  EXPECT_EQ(HistoryFileName(2026, 12, 13), "history-2026-12-13.tsv");
  EXPECT_EQ(HistoryFileName(2027, 1, 2), "history-2027-01-02.tsv");
}

TEST(HistoryTextTest, WritesEachLineWithOneCellPerColumn) {
  EXPECT_EQ(HistoryLine(kColumns), "Time\tEvent\tCard\n");
  // Each tab, CR and LF turns into its own blank, so the CRLF leaves two blanks before "speed".
  // Left alone, the tab would add a fourth cell and the line feed would split the row.
  EXPECT_EQ(HistoryLine({"01:02:03", "Draw", "Bridge\thit\r\nspeed -1"}),
            "01:02:03\tDraw\tBridge hit  speed -1\n");
  // Empty cells keep their tabs, because the reader skips a row with too few cells.
  EXPECT_EQ(HistoryLine({"01:02:03", "", ""}), "01:02:03\t\t\n");
  // What is written reads back as the same row.
  const HistoryText text = ReadHistoryText(
      HistoryLine(kColumns) + HistoryLine({"20:15:02", "Draw\n", "7"}),
      kColumns);
  // The row matches what was written, not what was passed in: the line feed after "Draw" stays a
  // blank.
  EXPECT_EQ(text.rows, (std::vector<std::vector<std::string>>{
                           {"20:15:02", "Draw ", "7"}}));
  EXPECT_EQ(text.skipped_lines, 0);
}

TEST(HistoryTextTest, TabsAndLineBreaksInACellBecomeBlanks) {
  const struct {
    std::string cell;
    std::string expected;
  } cases[] = {
      {"Fire aft", "Fire aft"},
      {"", ""},
      {"Rudder\tjammed", "Rudder jammed"},
      {"Turret A\nout", "Turret A out"},
      {"Turret A\r\nout", "Turret A  out"},
      {"Turret A\rout", "Turret A out"},
      {"a\vb\fc", "a b c"},
      // U+2028, U+2029 and U+0085, each one blank.
      {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xC2\x85" "d", "a b c d"},
      {"\t\n", "  "},
      // Other characters of those bytes' neighbourhood stay: U+2027, U+00C5.
      {"Fl\xC3\xA4" "che \xC3\x85 \xE2\x80\xA7",
       "Fl\xC3\xA4" "che \xC3\x85 \xE2\x80\xA7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    // A multi-byte break must be matched as a whole sequence: U+2028 is E2 80 A8 and gives one
    // blank, not three, while U+2027 shares its first two bytes and has to survive.
    EXPECT_EQ(TabSafeCell(c.cell), c.expected);
  }
}

}  // namespace
}  // namespace vantor
