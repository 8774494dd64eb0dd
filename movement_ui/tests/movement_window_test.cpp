// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// MovementWindow driven as a player uses it: options clicked, texts
// typed, Get Result pressed, and what the window then shows.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "movement_ui/tests/movement_window_fixture.h"

namespace vantor::testing {
namespace {

// Drives the window through its own widgets, found by name, and checks it by what those widgets
// then hold and paint. A test picks options and fills boxes, scripts the rolls with SetDice,
// presses Get Result, then reads the roll, orders, hex side and ship option. The rolls must be
// scripted before the press that draws them. One window lives through a test, so choices, texts
// and colours left by one step carry into the next. The five names here leave out txtSector, which
// is open under Basic rules too.
constexpr const char* kStandardFields[] = {
    "txtZone", "txtJapShips", "txtDistRef", "txtDistZone", "txtUSShips"};

// The hexagon as it is drawn: which sides are yellow, which black.
void ExpectLitSide(HexView* hex, int lit) {
  // A lit of -1 matches no side, so the loop below then expects all of them in the unlit colour.
  EXPECT_EQ(hex->HighlightedSide(), lit);
  for (int side = 0; side < kHexSides; ++side) {
    SCOPED_TRACE(side);
    const QColor expected =
        side == lit ? HexView::kLitSide : HexView::kUnlitSide;
    EXPECT_EQ(hex->SideColour(side), expected);
    const QPoint middle = MiddleOfSide(side);
    // The painted pixel is compared as well as the stored colour, so a side that changes without
    // being redrawn fails.
    EXPECT_EQ(RenderedPixel(hex, middle.x(), middle.y()), expected);
  }
}

class MovementWindowTest : public MovementWindowFixture {
 protected:
  // The five Standard fields open for input on the system's window
  // background, or closed on its button face, as set and as drawn.
  void ExpectStandardFields(bool open) const {
    for (const char* name : kStandardFields) {
      SCOPED_TRACE(name);
      QLineEdit* box = Box(name);
      EXPECT_EQ(box->isEnabled(), open);
      // The expected colour comes from the application's palette for this kind of widget, not from
      // the box's own palette, which is what is being tested.
      const QColor expected = QApplication::palette(box).color(
          open ? QPalette::Base : QPalette::Button);
      // Base is the role checked in both states: a closed box is expected to carry the button
      // colour in its Base role.
      EXPECT_EQ(box->palette().color(QPalette::Base), expected);
      // Sampled just inside the right edge at mid height, to read the background rather than the
      // border or the text.
      EXPECT_EQ(RenderedPixel(box, box->width() - 6, box->height() / 2),
                expected);
    }
  }
};

TEST_F(MovementWindowTest, OpensWithBasicLightBombardmentAndNoResult) {
  EXPECT_TRUE(Option("optRules", 0)->isChecked());
  EXPECT_TRUE(Option("optShip", 0)->isChecked());
  EXPECT_TRUE(Option("optMission", 0)->isChecked());
  ExpectStandardFields(false);
  EXPECT_TRUE(Box("txtSector")->isEnabled());
  EXPECT_EQ(Box("txtDieRoll")->text(), "");
  EXPECT_EQ(Box("txtOrders")->text(), "");
  EXPECT_EQ(HexBackground(), QColor(0x40, 0x40, 0x40));
  ExpectLitSide(Hex(), -1);
  EXPECT_EQ(Hex()->accessibleDescription(), "No hex side lit");
}

TEST_F(MovementWindowTest, StandardOpensTheFieldsAndBasicGreysThemAgain) {
  SelectStandard();
  ExpectStandardFields(true);
  for (const char* name : kStandardFields) {
    // Dropping "txt" gives each box a text of its own, "Zone" for txtZone, so a text lost or put
    // in the wrong box shows up after the fields close.
    QTest::keyClicks(Box(name), QString::fromLatin1(name).mid(3));
  }
  Click(Option("optRules", 0));
  ExpectStandardFields(false);
  for (const char* name : kStandardFields) {
    EXPECT_EQ(Box(name)->text(), QString::fromLatin1(name).mid(3)) << name;
  }
}

TEST_F(MovementWindowTest, ShipAndMissionClicksChooseWhatTheResultUses) {
  QTest::keyClicks(Box("txtSector"), "5");
  const struct {
    int ship, mission;
    const char* basic_orders;
    // Missions 1 and 0 give sides 2 and 4. The third case pairs ship 1 with mission 0 and still
    // expects 4, which separates the mission's effect from the ship's.
    int zone_6_side;
  } cases[] = {{1, 1, "4H5", 2}, {0, 0, "4L5", 4}, {1, 0, "4H5", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.basic_orders);
    // The round before ended under Standard rules with an "Ah", which selects Heavy, so both the
    // rules and the ship have to be chosen afresh.
    Click(Option("optRules", 0));
    Click(Option("optShip", c.ship));
    Click(Option("optMission", c.mission));
    SetDice({4});
    ClickGetResult();
    EXPECT_EQ(Box("txtOrders")->text(), c.basic_orders);
    // Threshold 8: a 3 gives "Ah", and zone 6 faces by the mission alone.
    EnterStandard({"5", "6", "9", "12", "10", "2"});
    SetDice({3, 5});
    ClickGetResult();
    EXPECT_EQ(Box("txtOrders")->text(), "Ah");
    EXPECT_EQ(Hex()->HighlightedSide(), c.zone_6_side);
    // Both Standard rolls must be used: the 3 settles "Ah" and the 5 is the second roll, for the
    // side.
    EXPECT_EQ(random_.Remaining(), 0u);
  }
}

TEST_F(MovementWindowTest, TypedSectorColoursTheHexagon) {
  const QColor green(0, 128, 0), light_blue(192, 192, 255);
  QLineEdit* sector = Box("txtSector");
  QTest::keyClicks(sector, "1");
  EXPECT_EQ(HexBackground(), green);
  QTest::keyClicks(sector, "7");
  EXPECT_EQ(HexBackground(), light_blue);

  // Going back to "1" restores green first, so the 18 typed next is seen to leave the colour that
  // was there.
  QTest::keyClick(sector, Qt::Key_Backspace);
  EXPECT_EQ(HexBackground(), green);
  QTest::keyClicks(sector, "8");
  EXPECT_EQ(HexBackground(), green) << "18 has no colour";
}

TEST_F(MovementWindowTest, SectorSetByCodeColoursAsARealNumber) {
  const QColor yellow(255, 255, 0), orange(255, 128, 0);
  const struct {
    const char* text;
    QColor expected;
  } cases[] = {
      {"4.0", yellow}, {"4.5", yellow},  {"1E999", yellow},
      {"10", orange},  {"0", orange},    {"abc", orange},
      {"", orange},    {" 1 3", yellow}, {"17.0", QColor(192, 192, 255)},
  };
  // The rows share one window and their order matters. 4.5 and 1E999 follow a yellow row, and 0,
  // abc and the empty text follow an orange one, so they also pass if the colour simply stays. " 1
  // 3" must turn orange to yellow, so it is not read as 1, which is green.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Box("txtSector")->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(HexBackground(), c.expected);
  }
}

TEST_F(MovementWindowTest, BasicResultShowsRollOrdersAndSide) {
  Click(Option("optShip", 1));
  Click(Option("optShip", 0));
  QTest::keyClicks(Box("txtSector"), "5");
  SetDice({1, 4});  // a Basic roll of 1 is rolled again
  ClickGetResult();

  EXPECT_TRUE(messages_.Messages().empty());
  EXPECT_EQ(Box("txtDieRoll")->text(), "4");
  // The orders join the roll, the ship's letter and the sector: 4, L and 5.
  EXPECT_EQ(Box("txtOrders")->text(), "4L5");
  ExpectLitSide(Hex(), 3);
  EXPECT_EQ(Hex()->accessibleDescription(), "Hex side 3, lower right");
  EXPECT_EQ(random_.Remaining(), 0u);
}

TEST_F(MovementWindowTest, EnterInAnEntryBoxPressesGetResult) {
  Click(Option("optShip", 1));
  QLineEdit* sector = Box("txtSector");
  QTest::keyClicks(sector, "9");
  SetDice({10});
  QTest::keyClick(sector, Qt::Key_Return);
  EXPECT_EQ(Box("txtDieRoll")->text(), "10");
  EXPECT_EQ(Box("txtOrders")->text(), "10H9");
  EXPECT_EQ(Hex()->HighlightedSide(), 1);

  EnterStandard({"2", "1", "5", "4", "4", "1"});
  SetDice({3});
  QTest::keyClick(Box("txtUSShips"), Qt::Key_Enter);
  EXPECT_EQ(Box("txtOrders")->text(), "3H2");
}

// Get Result, tabbed to, is pressed with Enter or Return as with Space.
TEST_F(MovementWindowTest, EnterPressesGetResultWhenItHasTheFocus) {
  QTest::keyClicks(Box("txtSector"), "5");
  auto* get = Button("cmdGet");
  get->setFocus();
  // One roll for each key press: 4 for Return, 7 for the keypad's Enter. Finding none left at the
  // end shows that both presses drew.
  SetDice({4, 7});
  QTest::keyClick(get, Qt::Key_Return);
  EXPECT_EQ(Box("txtOrders")->text(), "4L5");
  QTest::keyClick(get, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Box("txtOrders")->text(), "7L5");
  EXPECT_EQ(random_.Remaining(), 0u);
}

TEST_F(MovementWindowTest, StandardAhResultSelectsHeavy) {
  // Threshold 1 + 3 + 2 + 2 = 8; the roll of 3 lies within it, so the orders
  // are "Ah" and a new roll of 7 picks the side from zone 2.
  EnterStandard({"5", "2", "9", "12", "10", "2"});
  SetDice({3, 7});
  ClickGetResult();

  EXPECT_TRUE(messages_.Messages().empty());
  // The window opens with Light chosen and nothing here clicks a ship, so Heavy can only come from
  // the result.
  EXPECT_TRUE(Option("optShip", 1)->isChecked());
  // The box shows the second roll, not the 3 that led to "Ah".
  EXPECT_EQ(Box("txtDieRoll")->text(), "7");
  EXPECT_EQ(Box("txtOrders")->text(), "Ah");
  ExpectLitSide(Hex(), 3);
}

TEST_F(MovementWindowTest, StandardLookupSelectsLightFromTheFormation) {
  // Starting from Heavy makes the change to Light visible.
  Click(Option("optShip", 1));
  EnterStandard({"2", "1", "2", "5", "5", "1"});
  SetDice({6});
  ClickGetResult();

  EXPECT_TRUE(Option("optShip", 0)->isChecked());
  EXPECT_EQ(Box("txtDieRoll")->text(), "6");
  EXPECT_EQ(Box("txtOrders")->text(), "6L2");
  ExpectLitSide(Hex(), 2);

  // The size chosen stays chosen for a later Basic request.
  Click(Option("optRules", 0));
  SetDice({5});
  ClickGetResult();
  // The sector box still holds 2 from the Standard entry, so a roll of 5 gives "5L2".
  EXPECT_EQ(Box("txtOrders")->text(), "5L2");
}

TEST_F(MovementWindowTest, StandardHalfSectorShowsThePreviousResult) {
  EnterStandard({"4.5", "2", "9", "12", "10", "2"});
  // No rolls are scripted, as a half sector is expected to draw none.
  SetDice({});
  ClickGetResult();
  EXPECT_EQ(Box("txtDieRoll")->text(), "0");
  EXPECT_EQ(Box("txtOrders")->text(), "");
  // With no earlier request, the previous result is roll 0, empty orders and side 0. That lights
  // side 0, unlike the -1 of a freshly opened window.
  ExpectLitSide(Hex(), 0);
  EXPECT_TRUE(Option("optShip", 1)->isChecked());
}

TEST_F(MovementWindowTest, InputMistakesShowTheirMessageAndKeepTheResult) {
  QTest::keyClicks(Box("txtSector"), "5");
  SetDice({4});
  ClickGetResult();
  // Stops here on failure, since each case below compares the window with this result.
  ASSERT_EQ(Box("txtOrders")->text(), "4L5");

  const QString basic =
      "You must enter a valid Battle Movement Display zone number.";
  const QString standard =
      "You must enter a valid values into all information fields.";
  // The Basic rows use only the sector; their other five texts are never entered.
  const struct {
    bool standard_rules;
    StandardTexts texts;
    QString expected;
  } cases[] = {
      {false, {"", "", "", "", "", ""}, basic},
      {false, {"18", "", "", "", "", ""}, basic},
      {false, {"abc", "", "", "", "", ""}, basic},
      {true, {"5", "", "9", "12", "10", "2"}, standard},
      {true, {"0.9", "2", "9", "12", "10", "2"}, standard},
      {true, {"5", "2", "abc", "12", "10", "2"}, standard},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.toStdString() + " for sector " + c.texts.sector);
    const std::size_t before = messages_.Messages().size();
    if (c.standard_rules) {
      EnterStandard(c.texts);
    } else {
      Click(Option("optRules", 0));
      Box("txtSector")->setText(QString::fromLatin1(c.texts.sector));
    }
    SetDice({});
    ClickGetResult();
    // Exactly one new message per case. The check must stop the test, because back() below needs a
    // message to read.
    ASSERT_EQ(messages_.Messages().size(), before + 1);
    const Message& shown = messages_.Messages().back();
    EXPECT_EQ(shown.title, "Data Missing");
    EXPECT_EQ(shown.text, c.expected);
    EXPECT_EQ(shown.icon, Message::Icon::kNone);
    EXPECT_EQ(Box("txtDieRoll")->text(), "4");
    EXPECT_EQ(Box("txtOrders")->text(), "4L5");
    EXPECT_EQ(Hex()->HighlightedSide(), 3);
    EXPECT_TRUE(Option("optShip", 0)->isChecked());
  }
}

TEST_F(MovementWindowTest, SidesOutsideTheHexagonLightNone) {
  // Valid and invalid sides alternate, 2 before 6 and 5 before -1, so an invalid side must put out
  // the one lit before it, not just light nothing new.
  for (const int side : {2, 6, 5, -1, 0, 7, 4, -32768}) {
    SCOPED_TRACE(side);
    Hex()->HighlightHexSide(side);
    ExpectLitSide(Hex(), side >= 0 && side < kHexSides ? side : -1);
  }
}

}  // namespace
}  // namespace vantor::testing
