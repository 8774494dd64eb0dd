// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The history window used with the keyboard and the mouse: select and copy,
// Copy All, Esc, Tab, the newest row in view, the status lines, numbers
// standing right and the headers' tooltips.
#include "ui_common/history/history_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "ui_common/history.h"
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

TEST_F(HistoryWindowTest, EnterOnCopyAllCopiesEveryRow) {
  AppendDraws(2);
  ShowHistory();
  CopyAll()->setFocus();
  QTest::keyClick(CopyAll(), Qt::Key_Return);
  EXPECT_EQ(Clipboard(), kHeader + Line(1) + Line(2));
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

// Broadside's columns, with the longest texts an evening writes into them,
// on the screen the window opens on. The suite runs these at device pixel
// ratios 1 and 2 on a screen with room (ui_common/tests/CMakeLists.txt),
// and on the headless default screen, which has none.
class HistoryColumnWidthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = new HistoryController(QStringLiteral("Broadside History"),
                                 kBroadsideColumns, &main_,
                                 [] { return QTime(21, 7, 45); });
    log_->Append({"Shuffle (opening)", "Battleship (BB)"});
    log_->Append({"Draw", "Heavy Cruiser (CA)", "Light Cruiser (CL)", "Medium",
                  "21", "14", "5", "4", "Turret A knocked out"});
  }

  HistoryWindow* Open() {
    log_->ShowWindow();
    auto* window = main_.findChild<HistoryWindow*>();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString ratio = qEnvironmentVariable("VANTOR_EXPECTED_PIXEL_RATIO");
    if (!ratio.isEmpty()) {
      EXPECT_EQ(window->devicePixelRatio(), ratio.toDouble());
    }
    return window;
  }

  // 29 draws later, a longer event, and a special damage text from the
  // player's own cards, longer than any column grows by itself.
  void AppendLongerTexts() {
    log_->Append({"Shuffle (after 29 draws)", "Battleship (BB)"});
    log_->Append({"Draw", "Destroyer (DD)", "Heavy Cruiser (CA)", "Long", "60",
                  "30", "10", "12", kLongText});
  }

  static QTableView* Table(HistoryWindow* window) {
    return window->findChild<QTableView*>();
  }

  static int AvailableWidth(HistoryWindow* window) {
    return window->screen()->availableGeometry().width();
  }

  // Every column is as wide as its header and each of its texts, or, for
  // a text too long for any column, at least 300 pixels, the text then
  // whole in the cell's tooltip.
  static void ExpectEveryTextFits(HistoryWindow* window) {
    QTableView* table = Table(window);
    const QFontMetrics cells(table->font());
    const QFontMetrics header(table->horizontalHeader()->font());
    QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
      const QString name = model->headerData(column, Qt::Horizontal).toString();
      SCOPED_TRACE(name.toStdString());
      const int width = table->columnWidth(column);
      EXPECT_GE(width, header.horizontalAdvance(name));
      for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, column);
        const QString text = cell.data().toString();
        if (width >= cells.horizontalAdvance(text)) continue;
        EXPECT_GE(width, 300) << text.toStdString();
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), text);
      }
    }
  }

  static constexpr char kLongText[] =
      "Fire in the after engine room: spreads to the aft magazine unless "
      "flooded at once; speed halved until the end of the next turn";

  static inline const HistoryColumn kBroadsideColumns[] = {
      {"Event", ""}, {"Firing", ""},     {"Target", ""},
      {"Range", ""}, {"Factor", ""},     {"Card", ""},
      {"Row", ""},   {"Hull boxes", ""}, {"Special damage", ""}};

  QWidget main_;
  HistoryController* log_ = nullptr;
};

// Wide enough for every column where the screen has room, as rows come in
// too: nothing hides behind a scroll bar.
TEST_F(HistoryColumnWidthTest, OpensWideEnoughForEveryColumn) {
  HistoryWindow* window = Open();
  QTableView* table = Table(window);
  if (table->horizontalHeader()->length() + 100 > AvailableWidth(window)) {
    GTEST_SKIP() << "this screen is too narrow for the columns";
  }
  for (const bool longer : {false, true}) {
    SCOPED_TRACE(longer ? "after longer texts came in" : "as opened");
    if (longer) AppendLongerTexts();
    ExpectEveryTextFits(window);
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(window->width(), AvailableWidth(window));
  }
}

// On a screen too narrow for the columns, the window takes the screen's
// width and no more; the columns keep their widths behind a scroll bar.
TEST_F(HistoryColumnWidthTest, NeverOpensWiderThanItsScreen) {
  AppendLongerTexts();
  for (int i = 0; i < 4; ++i) AppendLongerTexts();
  HistoryWindow* window = Open();
  ExpectEveryTextFits(window);
  const int needed = Table(window)->horizontalHeader()->length();
  EXPECT_LE(window->width(), AvailableWidth(window));
  if (needed > AvailableWidth(window)) {
    EXPECT_EQ(window->width(), AvailableWidth(window));
  }
}

// The player's own width stays: a longer text widens the column, not the
// window.
TEST_F(HistoryColumnWidthTest, AWindowThePlayerSizedKeepsItsWidth) {
  HistoryWindow* window = Open();
  window->resize(400, window->height());
  QTest::qWait(0);
  AppendLongerTexts();
  EXPECT_EQ(window->width(), 400);
  ExpectEveryTextFits(window);
}
}  // namespace
}  // namespace vantor::testing
