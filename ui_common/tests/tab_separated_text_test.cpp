// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The copied text: header line, rows oldest first or the picked rows in
// model order, and cells that cannot break their line or their columns.
#include "ui_common/internal/tab_separated_text.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "ui_common/history/history_model.h"

namespace vantor {
namespace {

class TabSeparatedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_.Append({"Draw", "Battleship (BB)", "Short", "21", "3"});
    // Only two of the five cells are given; the text must still hold the other three as empty
    // cells, which is why kRow1 ends in three tabs.
    model_.Append({"Shuffle (pressed)", "Destroyer (DD)"});
    model_.Append({"Draw", "Destroyer (DD)", "Long", "4", "0"});
  }

  // The fixed clock makes the Time cell, put ahead of the five named columns, 21:00:09 in every
  // row.
  HistoryModel model_{{"Event", "Firing", "Range", "Factor", "Hull boxes"},
                      [] { return QTime(21, 0, 9); }};
};

constexpr char kHeader[] = "Time\tEvent\tFiring\tRange\tFactor\tHull boxes\n";
constexpr char kRow0[] = "21:00:09\tDraw\tBattleship (BB)\tShort\t21\t3\n";
constexpr char kRow1[] = "21:00:09\tShuffle (pressed)\tDestroyer (DD)\t\t\t\n";
constexpr char kRow2[] = "21:00:09\tDraw\tDestroyer (DD)\tLong\t4\t0\n";

TEST_F(TabSeparatedTextTest, AllRowsFollowTheHeaderOldestFirst) {
  EXPECT_EQ(TabSeparatedText(model_),
            QString::fromLatin1(kHeader) + kRow0 + kRow1 + kRow2);
}

TEST_F(TabSeparatedTextTest, PickedRowsComeInModelOrderEachOnce) {
  // The picks say which rows, not their order: {2, 0} gives row 0 then row 2, and {1, 1} gives row
  // 1 once. With rows 0 to 2 in the model, -1 and 3 are skipped. An empty list gives the header
  // alone, whereas leaving the list out copies all rows.
  const struct {
    const char* name;
    QList<int> rows;
    QString expected;
  } cases[] = {
      {"none", {}, QString::fromLatin1(kHeader)},
      {"last", {2}, QString::fromLatin1(kHeader) + kRow2},
      {"backwards", {2, 0}, QString::fromLatin1(kHeader) + kRow0 + kRow2},
      {"twice", {1, 1}, QString::fromLatin1(kHeader) + kRow1},
      {"outside", {-1, 3, 0}, QString::fromLatin1(kHeader) + kRow0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TabSeparatedText(model_, c.rows), c.expected);
  }
}

TEST_F(TabSeparatedTextTest, AnEmptyHistoryIsTheHeaderLine) {
  HistoryModel empty({"Rules", "Sector"}, [] { return QTime(); });
  EXPECT_EQ(TabSeparatedText(empty), "Time\tRules\tSector\n");
}

TEST(TabSeparatedTextOddCellsTest, EveryLineKeepsOneCellPerColumn) {
  HistoryModel model({"Event", "Special damage", "Card"},
                     [] { return QTime(1, 2, 3); });
  // Each breaking character becomes one space: the tab leaves a single space after "Bridge", while
  // \r\n is two characters and leaves two before "speed".
  model.Append({"Draw", "Bridge\thit\r\nspeed -1", "17"});
  const QStringList lines = TabSeparatedText(model).split(u'\n');
  ASSERT_EQ(lines.size(), 3);  // header, the row, and nothing after the end
  EXPECT_EQ(lines.at(2), "");
  EXPECT_EQ(lines.at(1).split(u'\t'),
            QStringList({"01:02:03", "Draw", "Bridge hit  speed -1", "17"}));
}

}  // namespace
}  // namespace vantor
