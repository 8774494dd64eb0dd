// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The results window's history as a player meets it: one row per result
// shown, with the rules set and inputs it came from, never a hidden re-roll
// or a refused request; the copied text; numbers standing right and the
// headers' tooltips; Ctrl+H and the right-click menu.
#include <QTest>
#include <iterator>
#include <vector>

#include "movement_ui/tests/movement_window_fixture.h"
#include "ui_common/history/history_window.h"
#include "ui_common/testing/history_driver.h"

namespace vantor::testing {
namespace {


// Drives the window as a player would and compares the whole history with what was asked for and
// shown. Each test types its inputs, scripts the dice through the fixture, clicks Get Result and
// reads the rows back through the history driver. The header's order is shared by all of it: the
// expected rows, the copied text and the column checks follow it, so a new or moved column has to
// change in each of them.
const QStringList kHeader{"Time",    "Rules",       "Sector",       "Zone",
                          "Ships",   "Dist to ref", "Dist to edge", "US ships",
                          "Mission", "Ship size",   "Die roll",     "Orders",
                          "Hex side"};

class MovementWindowHistoryTest : public MovementWindowFixture {
 protected:
  QList<QStringList> Rows() const { return HistoryRows(window_.get()); }

  // Leaves the Standard boxes as they are. After a Standard step they still hold its texts, which
  // is how the test below shows that a Basic row leaves them out.
  void EnterBasic(const char* sector) {
    Click(Option("optRules", 0));
    Box("txtSector")->clear();
    QTest::keyClicks(Box("txtSector"), QString::fromLatin1(sector));
  }
};

// Runs five requests on one window, so choices carry over from step to step. The mission clicked
// in the second step stays "Attack Trnspts" to the end, and the Heavy that step arrives at is
// still set for the Basic step after it, which therefore reads "10H9".
TEST_F(MovementWindowHistoryTest, EachShownResultIsARowWithItsInputs) {
  const struct {
    const char* what;
    bool standard;
    StandardTexts texts;
    const char* click;  // an option array whose second option is clicked
                        // first, if any
    std::vector<int> dice;
    // One shorter than the header, so each index is one less than the column's: the die roll is
    // row[9] here but column 10 in kHeader.
    QStringList row;  // after the time
  } steps[] = {
      {"Basic",
       false,
       {"5", "", "", "", "", ""},
       nullptr,
       {1, 4},
       {"Basic", "5", "", "", "", "", "", "Bombardment", "Light", "4", "4L5",
        "3"}},
      {"Standard 'Ah', Heavy from the formation",
       true,
       {"5", "2", "9", "12", "10", "2"},
       "optMission",
       {3, 7},
       {"Standard", "5", "2", "9", "12", "10", "2", "Attack Trnspts", "Heavy",
        "7", "Ah", "3"}},
      {"Basic leaves out the Standard boxes' texts",
       false,
       {" 9", "", "", "", "", ""},
       nullptr,
       {10},
       {"Basic", " 9", "", "", "", "", "", "Attack Trnspts", "Heavy", "10",
        "10H9", "1"}},
      {"Standard with a hidden re-roll: empty orders at roll 1",
       true,
       {"1", "3", "2", "4", "4", "1"},
       nullptr,
       {1, 6},
       {"Standard", "1", "3", "2", "4", "4", "1", "Attack Trnspts", "Light",
        "6", "6L1", "1"}},
      {"no side lit",
       false,
       {"1", "", "", "", "", ""},
       nullptr,
       {2},
       {"Basic", "1", "", "", "", "", "", "Attack Trnspts", "Light", "2", "2L1",
        "none"}},
  };
  // Grows by one row per step and is compared whole each time, so a second row for one request, or
  // a change to an earlier row, fails at the step that caused it.
  QList<QStringList> expected;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.click != nullptr) Click(Option(step.click, 1));
    if (step.standard) {
      EnterStandard(step.texts);
    } else {
      EnterBasic(step.texts.sector);
    }
    // The script may hold more rolls than the row shows: at 1 and then 6 in Light sector 1, the 1
    // meets empty orders, and only the 6 reaches the window and the history.
    SetDice(step.dice);
    ClickGetResult();
    // All scripted rolls must be used up; otherwise a step meant to roll again could pass without
    // doing so.
    EXPECT_EQ(random_.Remaining(), 0u);
    // The row holds exactly what the window shows, once per request.
    ASSERT_EQ(Box("txtDieRoll")->text(), step.row[9]);
    ASSERT_EQ(Box("txtOrders")->text(), step.row[10]);
    const int lit = Hex()->HighlightedSide();
    // A negative side means that none is lit, which the history writes as "none". The last step
    // gets there with roll 2 in Light sector 1, whose entry is kNoSide.
    ASSERT_EQ(lit < 0 ? QString("none") : QString::number(lit), step.row[11]);
    // The time is kHistoryTime, which Open sets, so it is the same in every row.
    expected.append(QStringList{"21:05:09"} + step.row);
    EXPECT_EQ(Rows(), expected);
  }
  EXPECT_TRUE(messages_.Messages().empty());

  EXPECT_EQ(CopiedWithKeys(window_.get()),
            QList<QStringList>{kHeader} + expected);
}

TEST_F(MovementWindowHistoryTest,
       NumbersStandRightAndHeadersSayWhatTheyHold) {
  EnterStandard({"5", "2", "9", "12", "10", "2"});
  SetDice({3, 7});
  ClickGetResult();
  ASSERT_EQ(Rows().size(), 1);
  HistoryWindow* history = PressControlH(window_.get());
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
  // One entry per column in kHeader's order; true marks a column whose contents stand right. "Hex
  // side" is among these although it can also read "none".
  ExpectColumnsLook(history, 0, {
      {false, "Time: the time of day the row was added"},
      {false, "Rules: the rules set, Basic or Standard"},
      {true, "Sector: the sector on the battle movement display, as typed"},
      {true, "Zone: the zone on the map board, as typed (Standard rules)"},
      {true,
       "Ships: the HF size value or number of ships in the Japanese "
       "formation, as typed (Standard rules)"},
      {true,
       "Dist to ref: the distance to the reference ship, as typed (Standard "
       "rules)"},
      {true,
       "Dist to edge: the distance to the SZ or SE edge, as typed (Standard "
       "rules)"},
      {true,
       "US ships: the number of US ships in the VTR, as typed (Standard "
       "rules)"},
      {false, "Mission: the Japanese mission the result used"},
      {false, "Ship size: the ship size the result used"},
      {true, "Die roll: the ten-sided die's roll"},
      {false, "Orders: the movement orders"},
      {true,
       "Hex side: 0 upper left, then clockwise; none when no side is lit"},
  });
}

// Tries one refusal under each rules set: Basic without a sector, then Standard without a zone.
// Each must give one message and no row.
TEST_F(MovementWindowHistoryTest, ARefusedInputAddsNothing) {
  EnterBasic("");
  // With no rolls scripted, a request that rolled before checking its input would fail the test.
  SetDice({});
  ClickGetResult();
  EnterStandard({"5", "", "9", "12", "10", "2"});
  ClickGetResult();
  EXPECT_EQ(messages_.Messages().size(), 2u);
  EXPECT_EQ(Rows().size(), 0);
}

TEST_F(MovementWindowHistoryTest,
       ControlHAndTheRightClickMenuOpenTheHistory) {
  HistoryWindow* history = PressControlH(window_.get());
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->windowTitle(), "Helmplot History");
  EXPECT_EQ(HistoryHeader(window_.get()), kHeader);
  EXPECT_EQ(RightClickMenuEntries(window_.get()),
            QStringList({"History…", "Table…", "About…"}));
  EXPECT_TRUE(AboutBoxText(window_.get()).startsWith("Helmplot\n"));
  window_->close();
  // The pointer is still used after the main window has closed, so closing has to hide the history
  // window and not delete it.
  EXPECT_FALSE(history->isVisible());
}

}  // namespace
}  // namespace vantor::testing
