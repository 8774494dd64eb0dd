// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The history model: its columns, appends stamped by the clock it is given,
// and a model that Qt's own checker accepts.
#include "ui_common/history/history_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace vantor {
namespace {

// Checks the time formatter by itself, then the table model through a fixture whose clock is a
// plain variable. Each fixture test starts with an empty model, and Append puts the time in front
// of the cells it is given. Changing now_ between two appends therefore changes only the later
// row. A Qt model tester stays attached to the same model while the test works on it.
TEST(TimeOfDayTextTest, IsHoursMinutesSecondsWithLeadingZeros) {
  // The 13:45:00 case carries 999 milliseconds: they are cut off, not rounded up to 13:45:01.
  const struct {
    QTime time;
    const char* text;
  } cases[] = {{QTime(0, 0, 0), "00:00:00"},
               {QTime(9, 5, 7), "09:05:07"},
               {QTime(13, 45, 0, 999), "13:45:00"},
               {QTime(23, 59, 59), "23:59:59"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeOfDayText(c.time), QString::fromLatin1(c.text));
  }
}

class HistoryModelTest : public ::testing::Test {
 protected:
  QTime now_{20, 15, 3};
  // The lambda reads now_ at the moment of the call, not a copy taken at construction, so a test
  // can move the clock by assigning to it.
  HistoryModel model_{{"Event", "Firing", "Hull boxes"},
                      [this] { return now_; }};
  // Declared after model_, so it attaches to a finished model and is destroyed before it. In
  // Warning mode a broken model rule is logged and does not fail the test by itself.
  QAbstractItemModelTester tester_{
      &model_, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(HistoryModelTest, TimeComesFirstThenTheProgramsColumns) {
  const QStringList expected{"Time", "Event", "Firing", "Hull boxes"};
  EXPECT_EQ(model_.Columns(), expected);
  ASSERT_EQ(model_.columnCount(), 4);
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(model_.headerData(column, Qt::Horizontal).toString(),
              expected.at(column));
  }
  EXPECT_EQ(model_.rowCount(), 0);
}

TEST_F(HistoryModelTest, AppendsAtTheEndStampedByTheClock) {
  QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
  model_.Append({"Draw", "Battleship (BB)", "3"});
  now_ = QTime(20, 16, 0);
  model_.Append({"Shuffle (pressed)", "Destroyer (DD)", ""});

  ASSERT_EQ(model_.rowCount(), 2);
  EXPECT_EQ(model_.Row(0),
            QStringList({"20:15:03", "Draw", "Battleship (BB)", "3"}));
  EXPECT_EQ(model_.Row(1), QStringList({"20:16:00", "Shuffle (pressed)",
                                        "Destroyer (DD)", ""}));
  EXPECT_EQ(model_.data(model_.index(1, 2)).toString(), "Destroyer (DD)");
  // One row inserted at the end each time.
  ASSERT_EQ(inserted.count(), 2);
  // Arguments 1 and 2 of rowsInserted are the first and last new row. For the second append both
  // are 1, which means a single row placed after row 0.
  EXPECT_EQ(inserted.at(1).at(1).toInt(), 1);
  EXPECT_EQ(inserted.at(1).at(2).toInt(), 1);
}

TEST_F(HistoryModelTest, MissingCellsAreEmptyAndExtraCellsDropped) {
  model_.Append({"Shuffle (opening)", "Light Cruiser (CL)"});
  model_.Append({"Draw", "Battleship (BB)", "2", "one too many"});
  // Two cells for three columns leave the last one empty; in the next row the fourth cell is
  // dropped. Both rows come out four texts long, time included.
  EXPECT_EQ(model_.Row(0), QStringList({"20:15:03", "Shuffle (opening)",
                                        "Light Cruiser (CL)", ""}));
  EXPECT_EQ(model_.Row(1),
            QStringList({"20:15:03", "Draw", "Battleship (BB)", "2"}));
}

TEST_F(HistoryModelTest, ShowsTextOnlyAndALongCellAsItsTooltip) {
  model_.Append({"Draw", "Heavy Cruiser (CA)", "4"});
  const QModelIndex cell = model_.index(0, 2);
  EXPECT_EQ(model_.data(cell, Qt::ToolTipRole).toString(),
            "Heavy Cruiser (CA)");
  EXPECT_FALSE(model_.data(cell, Qt::EditRole).isValid());
  // Row 1 lies past the only row, so there is no data to return.
  EXPECT_FALSE(model_.data(model_.index(1, 0)).isValid());
  EXPECT_FALSE(model_.flags(cell) & Qt::ItemIsEditable);
}

}  // namespace
}  // namespace vantor
