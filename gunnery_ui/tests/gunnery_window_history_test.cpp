// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The gunnery window's history as a player meets it: a row for every draw
// and shuffle in the order they happened, the deck lines above the table,
// the copied text, numbers standing right and the headers' tooltips, and
// Ctrl+H, the right-click menu and "About…".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTableView>
#include <QTest>
#include <array>
#include <iterator>

#include "gunnery_ui/tests/gunnery_window_fixture.h"
#include "ui_common/history/history_window.h"
#include "ui_common/testing/history_driver.h"

namespace vantor::testing {
namespace {

// The order matters beyond the header check: tests below pick cells by position, 1 for the event
// and 6 for the card.
const QStringList kHeader{"Time",       "Event",         "Firing", "Target",
                          "Range",      "Factor",        "Card",   "Row",
                          "Hull boxes", "Special damage"};
const std::array<QString, kShipTypes> kShips{
    "Battleship (BB)", "Heavy Cruiser (CA)", "Light Cruiser (CL)",
    "Destroyer (DD)"};
const std::array<QString, kRangeBands> kRanges{"Short", "Medium", "Long"};
// The text form of the fixture's kHistoryTime; the two must change together.
const QString kTime = "20:15:00";

// A shuffle fills only the first three cells. The deck's ship type stands under "Firing", since
// the firing ship's deck is the one that deals, and the other seven cells must be present but
// empty for the row to compare equal.
QStringList ShuffleRow(const char* event, ShipType deck) {
  return {kTime, event, kShips[Index(deck)], "", "", "", "", "", "", ""};
}

// Four rows, one for each deck, which every history starts with. Expected rows are appended to
// these, so the first draw has index 4.
QList<QStringList> OpeningRows() {
  QList<QStringList> rows;
  for (ShipType t : kAllShipTypes) {
    rows.append(ShuffleRow("Shuffle (opening)", t));
  }
  return rows;
}

// "Battleship (BB): 0 dealt, reshuffles by itself after 29 more draws".
QString DeckLine(ShipType deck, const char* progress) {
  return kShips[Index(deck)] + ": " + progress;
}
const char kFresh[] = "0 dealt, reshuffles by itself after 29 more draws";

class GunneryWindowHistoryTest : public GunneryWindowFixture {
 protected:
  // Reads the history afresh at each call, so a list taken before a click does not change with it.
  QList<QStringList> Rows() { return HistoryRows(&Window()); }
  QStringList StatusLines() { return HistoryStatusLines(&Window()); }
};

TEST_F(GunneryWindowHistoryTest, OpeningShufflesEveryDeckInTurn) {
  Open();
  EXPECT_EQ(HistoryHeader(&Window()), kHeader);
  EXPECT_EQ(Rows(), OpeningRows());
  QStringList fresh;
  for (ShipType t : kAllShipTypes) fresh.append(DeckLine(t, kFresh));
  EXPECT_EQ(StatusLines(), fresh);
}

// Plays a list of steps and keeps the expected history beside it. The first four scripts go to the
// opening shuffles of BB, CA, CL and DD; the fifth is used by the next shuffle, the pressed one.
// The run ends with nine rows: four opening shuffles, four draws and one pressed shuffle.
TEST_F(GunneryWindowHistoryTest, DrawsAndShufflesAreLoggedAsShown) {
  // BB deals 5, then the reshuffle card; CA deals 7; after Shuffle, BB
  // deals 22.
  Open({{5, kReshuffleCard, 9}, {7}, {}, {}, {22}});
  enum class Press { kDraw, kShuffle, kRefusedDraw };
  // Card and row are what a draw must give, and stay 0 where no card is dealt. The factor is kept
  // as typed: " 7.5 " must reach the history with its blanks.
  const struct {
    Press press;
    ShipType firing, target;
    RangeBand range;
    const char* factor;
    int card, row;
  } steps[] = {
      {Press::kDraw, kBB, kCA, kMedium, "16", 5, 3},
      {Press::kDraw, kBB, kCA, kMedium, "16", kReshuffleCard, 3},
      {Press::kShuffle, kBB, kBB, kShort, "", 0, 0},
      {Press::kRefusedDraw, kBB, kCA, kMedium, "abc", 0, 0},
      {Press::kDraw, kCA, kDD, kLong, " 7.5 ", 7, 2},
      {Press::kDraw, kBB, kBB, kShort, "40", 22, 7},
  };
  QList<QStringList> expected = OpeningRows();
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::Message() << "factor '" << step.factor << "'");
    if (step.press == Press::kShuffle) {
      // This step selects nothing, so the deck shuffled is that of the firing ship left by the
      // draw before it. The step's own firing value only names that deck for the expected row, and
      // must agree with it.
      Click(Button("cmdShuffle"));
      expected.append(ShuffleRow("Shuffle (pressed)", step.firing));
    } else {
      Draw(step.firing, step.target, step.range,
           QString::fromLatin1(step.factor));
    }
    // A refused draw goes through the same clicks but appends nothing, so the comparison below
    // fails if it left a row.
    if (step.press == Press::kDraw) {
      const QString hull_boxes = QString::number(
          ExpectedHullBoxes(step.card, step.target, step.row, step.range));
      const QString special =
          QString::fromStdString(ExpectedSpecialText(step.firing, step.card));
      // The row holds exactly what the result boxes show.
      ASSERT_EQ(Box("txtHullBoxes")->text(), hull_boxes);
      ASSERT_EQ(Box("txtSpecial")->text(), special);
      expected.append({kTime, "Draw", kShips[Index(step.firing)],
                       kShips[Index(step.target)], kRanges[Index(step.range)],
                       QString::fromLatin1(step.factor),
                       QString::number(step.card), QString::number(step.row),
                       hull_boxes, special});
    }
    // The whole history is compared after each step, not just its last row, so a change to an
    // earlier row shows up at the step that made it.
    EXPECT_EQ(Rows(), expected);
  }
  EXPECT_EQ(messages_.Messages().size(), 1u);  // the refused factor

  // Copied with the keys, the text is the header and every row, cell by
  // cell.
  EXPECT_EQ(CopiedWithKeys(&Window()), QList<QStringList>{kHeader} + expected);
}

TEST_F(GunneryWindowHistoryTest, NumbersStandRightAndHeadersSayWhatTheyHold) {
  Open({{5}});
  Draw(kBB, kCA, kMedium, "16");
  HistoryWindow* history = PressControlH(&Window());
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
  // An index from 0: the opening shuffles hold rows 0 to 3.
  const int draw = 4;  // after the four opening shuffles
  // The flag of each pair says whether the column stands right, the text is the tooltip of its
  // header. The pairs follow the order of kHeader.
  ExpectColumnsLook(
      history, draw,
      {
          {false, "Time: the time of day the row was added"},
          {false, "Event: a draw, or a shuffle of a deck and what caused it"},
          {false,
           "Firing: the firing ship type, whose deck dealt the card or was "
           "shuffled"},
          {false, "Target: the target ship type"},
          {false, "Range: the target range band"},
          {true, "Factor: the gunnery factor as typed"},
          {true,
           "Card: the number of the card dealt, 1 to 30, as in its card file"},
          {true, "Row: the card's row chosen by the gunnery factor"},
          {true, "Hull boxes: the hull boxes hit"},
          {false, "Special damage: the card's special damage text"},
      });
}

TEST_F(GunneryWindowHistoryTest, TheTwentyNinthDrawLogsTheDecksOwnShuffle) {
  // Thirty copies of card 2, not the cards 30 and 2: every draw from the first BB deck gives 2.
  // The fifth script starts with 30, so the card number alone shows which shuffle a draw came
  // from.
  Open({std::vector<int>(kCardsPerDeck, 2), {}, {}, {}, {30}});
  Select(kBB, kCL, kLong);
  TypeFactor("6");
  // The draws are running totals, not draws per step.
  const struct {
    int draws;
    const char* bb_line;
  } lines[] = {
      {1, "1 dealt, reshuffles by itself after 28 more draws"},
      {7, "7 dealt, reshuffles by itself after 22 more draws"},
      {28, "28 dealt, reshuffles by itself after 1 more draw"},
      {29, kFresh},
      {30, "1 dealt, reshuffles by itself after 28 more draws"},
  };
  int draws = 0;
  for (const auto& line : lines) {
    SCOPED_TRACE(line.draws);
    // Carries on from the count of the line before: 1 draw, then 6, 21, 1 and 1 more, 30 in all.
    while (draws < line.draws) {
      Click(Button("cmdDrawCard"));
      ++draws;
    }
    const QStringList status = StatusLines();
    // The lines below index the list directly, so its size must be certain first.
    ASSERT_EQ(status.size(), kShipTypes);
    EXPECT_EQ(status[OptionIndex(kBB)], DeckLine(kBB, line.bb_line));
    // Drawing from one deck must leave the progress of the other three as it was.
    for (ShipType t : {kCA, kCL, kDD}) {
      EXPECT_EQ(status[OptionIndex(t)], DeckLine(t, kFresh));
    }
  }
  // 4 opening shuffles, 30 draws and the shuffle after the 29th.
  const QList<QStringList> rows = Rows();
  ASSERT_EQ(rows.size(), 4 + 30 + 1);
  // Row 32 is the 29th draw, row 33 the shuffle it set off and row 34 the 30th draw, which already
  // comes from the new deck.
  EXPECT_EQ(rows[4 + 28][1], "Draw");
  EXPECT_EQ(rows[4 + 28][6], "2");
  EXPECT_EQ(rows[4 + 29], ShuffleRow("Shuffle (after 29 draws)", kBB));
  EXPECT_EQ(rows[4 + 30][1], "Draw");
  EXPECT_EQ(rows[4 + 30][6], "30");
}

TEST_F(GunneryWindowHistoryTest, ARefusedInputAddsNothing) {
  Open({{4}});
  Draw(kCL, kCA, kMedium, "12x");
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(Rows(), OpeningRows());
  // Besides adding no row, the refusal must not use up a card of the firing ship's deck.
  EXPECT_EQ(StatusLines().value(OptionIndex(kCL)), DeckLine(kCL, kFresh));
}

TEST_F(GunneryWindowHistoryTest,
       ControlHOpensTheOpenHistoryWhileThePlayerDraws) {
  Open({{3, 4}});
  HistoryWindow* history = PressControlH(&Window());
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->windowTitle(), "Broadside History");
  EXPECT_FALSE(history->isModal());
  // The player goes on drawing; the open history shows each draw at once.
  Draw(kBB, kDD, kShort, "20");
  EXPECT_TRUE(history->isVisible());
  auto* shown = history->findChild<QTableView*>("tblHistory");
  ASSERT_NE(shown, nullptr);
  // Four opening shuffles and the one draw; the header is not counted among the model's rows.
  EXPECT_EQ(shown->model()->rowCount(), 5);
  // Pressing the keys again must give back the same window, and the count below shows that no
  // second one was made.
  EXPECT_EQ(PressControlH(&Window()), history);
  EXPECT_EQ(Window().findChildren<HistoryWindow*>().size(), 1);

  auto* table = history->findChild<QTableView*>("tblHistory");
  auto* copy_all = history->findChild<QPushButton*>("cmdCopyAll");
  ASSERT_TRUE(table && copy_all);
  EXPECT_FALSE(table->accessibleName().isEmpty());
  EXPECT_FALSE(copy_all->accessibleName().isEmpty());

  // Closing hides the main window without destroying it, as the fixture still owns it, so the
  // history can still be asked whether it went too.
  Close();
  EXPECT_FALSE(history->isVisible());
}

TEST_F(GunneryWindowHistoryTest, TheRightClickMenuOffersHistoryAndAbout) {
  Open();
  EXPECT_EQ(RightClickMenuEntries(&Window()),
            QStringList({"History…", "Table…", "About…"}));
  const QStringList about = AboutBoxText(&Window()).split(u'\n');
  EXPECT_EQ(about.value(0), "Broadside");
  EXPECT_TRUE(about.contains("Licence: MIT"));
  // absoluteFilePath works on the path's text alone, so the card directory need not exist on the
  // machine that runs the test.
  for (const char* file :
       {"BBData.txt", "CAData.txt", "CLData.txt", "LightData.txt"}) {
    // On Windows the directory lies on the current drive, and is shown with
    // backslashes.
    EXPECT_TRUE(about.contains(QDir::toNativeSeparators(
        QFileInfo(QString::fromLatin1(kCardDirectory) + "/" + file)
            .absoluteFilePath())))
        << file;
  }
}

}  // namespace
}  // namespace vantor::testing
