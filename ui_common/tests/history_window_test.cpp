// The history window used with the keyboard and the mouse: select and copy,
// Copy All, Esc, Tab, the newest row in view, the status lines, numbers
// standing right and the headers' tooltips.
#include "ui_common/history/history_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "ui_common/testing/history_driver.h"
#include "ui_common/tests/history_fixture.h"

namespace vantor::testing {
namespace {

using HistoryWindowTest = HistoryTest;

const QString kHeader = QStringLiteral("Time\tEvent\tCard\tHull boxes\n");

QString Line(int i) {
  return QStringLiteral("19:30:00\tDraw\t%1\t%2\n").arg(i).arg(i % 7);
}

TEST_F(HistoryWindowTest, IsBuiltWhenFirstOpenedWithTheRowsRecordedBefore) {
  ShowMain();
  AppendDraws(2);
  history_->SetStatusLines({"Battleship (BB): 2 dealt"});
  // Recorded, yet no window, table or button is built until asked for.
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(main_->findChild<QTableView*>(), nullptr);
  EXPECT_EQ(main_->findChild<QPushButton*>(QStringLiteral("cmdCopyAll")),
            nullptr);
  AppendDraws(1);

  ShowHistory();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->windowTitle(), "Broadside History");
  EXPECT_TRUE(Window()->isWindow());
  EXPECT_EQ(Window()->windowModality(), Qt::NonModal);
  const QList<QStringList> expected{{"19:30:00", "Draw", "1", "1"},
                                    {"19:30:00", "Draw", "2", "2"},
                                    {"19:30:00", "Draw", "1", "1"}};
  EXPECT_EQ(HistoryRows(main_.get()), expected);
  EXPECT_EQ(HistoryStatusLines(main_.get()),
            QStringList{"Battleship (BB): 2 dealt"});
  QTest::mouseClick(CopyAll(), Qt::LeftButton);
  EXPECT_EQ(Clipboard(), kHeader + Line(1) + Line(2) + Line(1));
}

TEST_F(HistoryWindowTest, OpensOnceBuiltAndStaysTheSameWindow) {
  ShowHistory();
  HistoryWindow* first = Window();
  QTest::keyClick(Table(), Qt::Key_Escape);
  ASSERT_FALSE(first->isVisible());
  AppendDraws(1);
  ShowHistory();
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(main_->findChildren<HistoryWindow*>().size(), 1);
  EXPECT_EQ(Table()->model()->rowCount(), 1);
}

TEST_F(HistoryWindowTest, ControlAThenControlCCopiesTheHeaderAndEveryRow) {
  AppendDraws(3);
  ShowHistory();
  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Table()->selectionModel()->selectedRows().size(), 3);
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), kHeader + Line(1) + Line(2) + Line(3));
}

TEST_F(HistoryWindowTest, ControlCCopiesClickedRowsInTheirOrder) {
  AppendDraws(4);
  ShowHistory();
  QWidget* cells = Table()->viewport();
  const auto centre = [this](int row) {
    return Table()->visualRect(Table()->model()->index(row, 1)).center();
  };
  QTest::mouseClick(cells, Qt::LeftButton, {}, centre(3));
  QTest::mouseClick(cells, Qt::LeftButton, Qt::ControlModifier, centre(1));
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), kHeader + Line(2) + Line(4));
}

TEST_F(HistoryWindowTest, ControlCWithNothingSelectedKeepsTheClipboard) {
  AppendDraws(2);
  ShowHistory();
  SetClipboard(QStringLiteral("the player's own text"));
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "the player's own text");
}

TEST_F(HistoryWindowTest, CopyAllCopiesEveryRowWhateverIsSelected) {
  AppendDraws(3);
  ShowHistory();
  Table()->selectRow(1);
  QTest::mouseClick(CopyAll(), Qt::LeftButton);
  EXPECT_EQ(Clipboard(), kHeader + Line(1) + Line(2) + Line(3));
}

TEST_F(HistoryWindowTest, EscapeClosesItAndTheRowsStay) {
  AppendDraws(2);
  ShowHistory();
  QTest::keyClick(Table(), Qt::Key_Escape);
  EXPECT_FALSE(Window()->isVisible());
  ShowHistory();
  EXPECT_EQ(Table()->model()->rowCount(), 2);
}

TEST_F(HistoryWindowTest, TheNewestRowIsScrolledIntoView) {
  AppendDraws(200);
  ShowHistory();
  const auto newest_shown = [this] {
    const QModelIndex newest =
        Table()->model()->index(Table()->model()->rowCount() - 1, 0);
    return Table()->viewport()->rect().contains(Table()->visualRect(newest));
  };
  EXPECT_TRUE(newest_shown());
  // The player scrolls back, then a new result comes in.
  Table()->verticalScrollBar()->setValue(0);
  ASSERT_FALSE(newest_shown());
  AppendDraws(1);
  EXPECT_TRUE(newest_shown());
}

TEST_F(HistoryWindowTest, TabReachesEveryControlInTurn) {
  ShowHistory();
  Table()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), Table());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), CopyAll());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Table());
}

TEST_F(HistoryWindowTest, ControlCWorksWithTheFocusOnCopyAll) {
  AppendDraws(2);
  ShowHistory();
  Table()->selectRow(0);
  CopyAll()->setFocus();
  QTest::keyClick(CopyAll(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), kHeader + Line(1));
}

TEST_F(HistoryWindowTest, TheTableAndTheButtonHaveAccessibleNames) {
  ShowHistory();
  EXPECT_EQ(Table()->accessibleName(), "History");
  EXPECT_EQ(CopyAll()->accessibleName(), "Copy all rows");
  EXPECT_EQ(CopyAll()->text(), "Copy All");
}

TEST_F(HistoryWindowTest, StatusLinesStandAboveTheTableWhenThereAreAny) {
  ShowHistory();
  auto* status = Window()->findChild<QLabel*>(QStringLiteral("lblStatus"));
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->isVisible());

  const QStringList lines{
      "Battleship (BB): 7 dealt, reshuffles by itself after 22 more draws",
      "Destroyer (DD): 0 dealt, reshuffles by itself after 29 more draws"};
  history_->SetStatusLines(lines);
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text(), lines.join(u'\n'));
  EXPECT_EQ(HistoryStatusLines(main_.get()), lines);
  EXPECT_LT(status->geometry().bottom(), Table()->geometry().top());

  history_->SetStatusLines({});
  EXPECT_FALSE(status->isVisible());
}

TEST_F(HistoryWindowTest, ColumnsWidenToFitNewTexts) {
  const QString long_text = "Fire on the quarterdeck, speed halved";
  // In a column that does not stretch to the window's edge; added while
  // the window is open, or before it was first built.
  for (const bool open_first : {true, false}) {
    SCOPED_TRACE(open_first ? "added while open" : "added before building");
    if (!open_first) {  // a fresh main window, its history never opened
      TearDown();
      SetUp();
    }
    if (open_first) ShowHistory();
    const int header_only = open_first ? Table()->columnWidth(1) : 0;
    history_->Append({long_text, "12", "3"});
    ShowHistory();
    const QFontMetrics metrics(Table()->font());
    EXPECT_GT(Table()->columnWidth(1), metrics.horizontalAdvance(long_text));
    if (open_first) {
      EXPECT_LT(header_only, metrics.horizontalAdvance(long_text));
    }
  }
}

TEST_F(HistoryWindowTest, NumbersStandRightAndEachHeaderSaysWhatItHolds) {
  AppendDraws(3);
  ShowHistory();
  const struct {
    int column;
    bool numeric;
    const char* tooltip;
  } columns[] = {
      {0, false, "Time: the time of day the row was added"},
      {1, false, "Event: what happened"},
      {2, true, "Card: the card dealt"},
      {3, true, "Hull boxes: the hull boxes hit"},
  };
  for (const auto& c : columns) {
    SCOPED_TRACE(c.tooltip);
    EXPECT_EQ(HeaderToolTip(Window(), c.column), c.tooltip);
    for (int row = 0; row < 3; ++row) {
      const CellMargins margins = TextMarginsOfCell(Window(), row, c.column);
      ASSERT_GE(margins.left, 0) << "row " << row;
      // The text sits against one edge, a few pixels in, with the room to
      // spare on the other side.
      const int near = c.numeric ? margins.right : margins.left;
      const int far = c.numeric ? margins.left : margins.right;
      EXPECT_LE(near, 8) << "row " << row;
      EXPECT_LT(near, far) << "row " << row;
    }
  }
}

TEST_F(HistoryWindowTest, UsesTheProgramsBaseFont) {
  ShowHistory();
  EXPECT_EQ(Table()->font().pointSizeF(), 8);
  EXPECT_EQ(Table()->font(), QApplication::font());
}

}  // namespace
}  // namespace vantor::testing
