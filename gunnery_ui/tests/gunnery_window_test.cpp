// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The gunnery window as a player uses it: start state, the enabling rule,
// draws, the reshuffle banner and Shuffle (which alone ends it, and shuffles
// the deck that dealt the card), and a refused factor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <ostream>

#include "gunnery_ui/tests/gunnery_window_fixture.h"
#include "gunnery_ui/up_down.h"
#include "ui_common/history/history_window.h"
#include "ui_common/testing/history_driver.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

using GunneryWindowTest = GunneryWindowFixture;

// The range group must stay last: it has kRangeBands options where the ship groups have
// kShipTypes, and the first test chooses the count by position. Other tests walk the array by
// index to leave one group out.
const char* const kGroups[] = {"optFiringShip", "optTargetShip", "optRange"};

TEST_F(GunneryWindowTest, OpensWithNothingSelectedAndAllDecksShuffled) {
  GunneryWindow& window = Open();
  EXPECT_EQ(window.windowTitle(), "Vantor Gunnery Cards");
  for (const char* group : kGroups) {
    // This compares pointers, not texts. It works because group is taken from kGroups itself; an
    // equal name written as a literal need not match.
    for (int i = 0; i < (group == kGroups[2] ? kRangeBands : kShipTypes); ++i) {
      SCOPED_TRACE(Option(group, i)->objectName().toStdString());
      EXPECT_FALSE(Option(group, i)->isChecked());
    }
  }
  for (const char* box : {"txtGunPower", "txtHullBoxes", "txtSpecial"}) {
    EXPECT_EQ(Box(box)->text(), "") << box;
  }
  EXPECT_FALSE(Button("cmdDrawCard")->isEnabled());
  EXPECT_FALSE(Button("cmdShuffle")->isEnabled());
  // The result frame and the banner take turns. Every state checked in these tests shows one and
  // hides the other, so both are tested together.
  EXPECT_TRUE(Visible("Frame5"));
  EXPECT_FALSE(Visible("lblReshuffle"));
  // One reseed, then four shuffles of 30 cards, each after its own reseed,
  // BB first.
  EXPECT_EQ(random_->Used(), 4u * kCardsPerDeck);
  EXPECT_EQ(random_->Reseeds(), 5);
  // Opening shuffles the decks but deals nothing, so each one must report no card used.
  for (ShipType t : kAllShipTypes) {
    EXPECT_EQ(DeckProgress(t), DeckProgressAfter(0)) << t;
  }
}

TEST_F(GunneryWindowTest, FocusStartsOnTheFirstFiringShipWithoutSelectingIt) {
  GunneryWindow& window = Open();
  MakeActive(&window);
  // The focus can only be read reliably once the window is active, and activation arrives
  // asynchronously. The ASSERT ends the test here rather than comparing a focus that was never
  // set.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), Option("optFiringShip", 0));
  EXPECT_FALSE(Option("optFiringShip", 0)->isChecked());
}

TEST_F(GunneryWindowTest, DecksAreShuffledBBFirst) {
  // Open hands its lists to the shuffles in the order they happen, and a list's first number is
  // the card dealt first. With BB shuffled first, BB deals 5 and the next type 6, which is what 5
  // + OptionIndex(t) expects; another shuffle order would swap the cards.
  Open({{5}, {6}, {7}, {8}});
  for (ShipType t : kAllShipTypes) {
    Draw(t, kBB, kShort, "5");
    EXPECT_EQ(Box("txtSpecial")->text().toStdString(),
              ExpectedSpecialText(t, 5 + OptionIndex(t)));
  }
}

TEST_F(GunneryWindowTest, EnablingRuleNeedsAllGroupsAndAFactorOtherThanZero) {
  // The rule looks at the text and not at its value: the empty text and exactly "0" keep DRAW
  // disabled, while "00" and even "abc" enable it. Whether the text is a number is decided only
  // when DRAW is pressed.
  const struct {
    const char* factor;
    bool enables;
  } cases[] = {{"", false},  {"0", false}, {"00", true},  {" 0", true},
               {"0 ", true}, {"7", true},  {"abc", true}, {"-3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("factor '") + c.factor + "'");
    // Each case opens anew because DRAW, once enabled, stays so when the factor is cleared. On a
    // shared window a disabling case placed after an enabling one would fail.
    Open();
    Select(kBB, kCA, kMedium);
    TypeFactor(QString::fromLatin1(c.factor));
    EXPECT_EQ(Button("cmdDrawCard")->isEnabled(), c.enables);
  }
}

TEST_F(GunneryWindowTest, EachGroupIsNeededAndItsClickRunsTheRule) {
  for (int missing = 0; missing < 3; ++missing) {
    SCOPED_TRACE(kGroups[missing]);
    Open();
    TypeFactor("12");
    for (int group = 0; group < 3; ++group) {
      // With missing = 1 this clicks the firing ship and the range, so DRAW must stay disabled
      // until the target is chosen. The factor is typed beforehand, which leaves the last click as
      // the only thing that can run the rule.
      if (group != missing) Click(Option(kGroups[group], 0));
    }
    EXPECT_FALSE(Button("cmdDrawCard")->isEnabled());
    // The last selection completes the inputs and enables DRAW by itself.
    Click(Option(kGroups[missing], 1));
    EXPECT_TRUE(Button("cmdDrawCard")->isEnabled());
  }
}

TEST_F(GunneryWindowTest, SelectingFromCodeRunsTheRuleToo) {
  Open();
  TypeFactor("12");
  // setChecked emits toggled but not clicked, so a rule connected to clicks alone would leave DRAW
  // disabled here.
  for (const char* group : kGroups) Option(group, 2)->setChecked(true);
  EXPECT_TRUE(Button("cmdDrawCard")->isEnabled());
}

TEST_F(GunneryWindowTest, ClearingTheFactorLeavesDrawEnabled) {
  Open();
  Select(kBB, kBB, kShort);
  TypeFactor("15");
  ASSERT_TRUE(Button("cmdDrawCard")->isEnabled());
  // The factor counts only towards enabling DRAW. Neither text that would keep a new window's DRAW
  // disabled takes it away again.
  for (const char* factor : {"", "0"}) {
    TypeFactor(QString::fromLatin1(factor));
    EXPECT_TRUE(Button("cmdDrawCard")->isEnabled()) << factor;
  }
}

TEST_F(GunneryWindowTest, DrawShowsTheHullBoxesAndSpecialTextOfTheRightTable) {
  // The row is the table row the factor must fall into, and it depends on the firing type: 20 is
  // row 6 for CA here, but row 4 for BB in other tests. A negative factor takes row 1, fractions
  // are accepted, and spaces around the number are ignored.
  const struct {
    ShipType firing, target;
    RangeBand range;
    const char* factor;
    int row;
  } cases[] = {
      {kBB, kCA, kMedium, "11.5", 2}, {kBB, kBB, kShort, "38", 7},
      {kCA, kDD, kLong, "7.99", 2},   {kCA, kCL, kMedium, "20", 6},
      {kCL, kBB, kShort, "3", 2},     {kCL, kDD, kLong, "-4", 1},
      {kDD, kCL, kLong, "60", 10},    {kDD, kCA, kMedium, " 17 ", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "firing " << c.firing << " target "
                                      << c.target << " factor " << c.factor);
    std::vector<std::vector<int>> decks(kShipTypes);
    // Only the firing type's deck is given an order. Card 21 therefore shows that the right deck
    // dealt, and the 4 behind it would show up if one press dealt twice.
    decks[Index(c.firing)] = {21, 4};
    Open(decks);
    Draw(c.firing, c.target, c.range, QString::fromLatin1(c.factor));
    EXPECT_EQ(Box("txtHullBoxes")->text().toInt(),
              ExpectedHullBoxes(21, c.target, c.row, c.range));
    EXPECT_EQ(Box("txtSpecial")->text().toStdString(),
              ExpectedSpecialText(c.firing, 21));
    EXPECT_EQ(DeckProgress(c.firing), DeckProgressAfter(1));
    EXPECT_TRUE(Visible("Frame5"));
    EXPECT_FALSE(Visible("lblReshuffle"));
    EXPECT_TRUE(Button("cmdDrawCard")->isEnabled());
    EXPECT_FALSE(Button("cmdShuffle")->isEnabled());
    EXPECT_TRUE(messages_.Messages().empty());
  }
}

TEST_F(GunneryWindowTest, CardWithoutSpecialTextEmptiesTheBox) {
  Open({{3, kBlankCard}});
  Draw(kBB, kDD, kShort, "20");
  // The box must hold a text first, or finding it empty after the next card would not prove that
  // the draw cleared it.
  ASSERT_EQ(Box("txtSpecial")->text(), "BB card 3");
  Click(Button("cmdDrawCard"));
  EXPECT_EQ(Box("txtSpecial")->text(), "");
  EXPECT_EQ(Box("txtHullBoxes")->text().toInt(),
            ExpectedHullBoxes(kBlankCard, kDD, 4, kShort));
}

TEST_F(GunneryWindowTest, EnterInTheFactorBoxPressesDraw) {
  Open({{8}});
  Select(kBB, kCL, kLong);
  QTest::keyClick(Box("txtGunPower"), Qt::Key_Return);  // DRAW disabled yet
  EXPECT_EQ(Box("txtHullBoxes")->text(), "");

  QTest::keyClicks(Box("txtGunPower"), "26");
  // The same box ignored Return while DRAW was disabled. Now the factor is complete, and 26 falls
  // into row 5 of the BB table.
  QTest::keyClick(Box("txtGunPower"), Qt::Key_Enter);
  EXPECT_EQ(Box("txtHullBoxes")->text().toInt(),
            ExpectedHullBoxes(8, kCL, 5, kLong));
}

// Enter or Return presses the button that has the focus, as Space does;
// each press of a key held down deals once.
TEST_F(GunneryWindowTest, EnterPressesTheFocusedButtonOncePerPress) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
              {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    // The first four lists serve the shuffles at opening, and the fifth serves the first shuffle
    // after that. BB deals 2, then the reshuffle card; after Shuffle it must deal 5, while a 4
    // would mean the old order went on.
    Open({{2, kReshuffleCard, 4}, {}, {}, {}, {5}});
    Select(kBB, kCA, kMedium);
    TypeFactor("16");
    QPushButton* draw = Button("cmdDrawCard");
    draw->setFocus();
    QTest::keyClick(draw, k.key, k.modifiers);
    EXPECT_EQ(Box("txtSpecial")->text(), "BB card 2");
    // Held down, the key repeats: no second card.
    QKeyEvent repeat(QEvent::KeyPress, k.key, k.modifiers, QString(), true);
    // keyClick sends ordinary presses, so the repeat is built by hand with its auto-repeat
    // argument set to true. sendEvent delivers it before returning, so the checks below already
    // see its effect.
    QApplication::sendEvent(draw, &repeat);
    // A second press would have dealt the reshuffle card.
    EXPECT_EQ(Box("txtSpecial")->text(), "BB card 2");
    EXPECT_FALSE(Visible("lblReshuffle"));
    // With Ctrl the key is not a press.
    QTest::keyClick(draw, k.key, k.modifiers | Qt::ControlModifier);
    EXPECT_EQ(Box("txtSpecial")->text(), "BB card 2");
    EXPECT_FALSE(Visible("lblReshuffle"));

    QTest::keyClick(draw, k.key, k.modifiers);
    ASSERT_TRUE(Visible("lblReshuffle"));
    QTest::keyClick(Button("cmdShuffle"), k.key, k.modifiers);
    EXPECT_FALSE(Visible("lblReshuffle"));
    QTest::keyClick(draw, k.key, k.modifiers);
    EXPECT_EQ(Box("txtSpecial")->text(), "BB card 5");
  }
}

// Enter, Enter, Enter plays on: a reshuffle card hands the focus to
// Shuffle, and Shuffle hands it back to DRAW; a normal draw leaves it in
// the factor box.
TEST_F(GunneryWindowTest, TheFocusFollowsTheButtonThePlayerNeedsNext) {
  Open({{2, kReshuffleCard, 4}, {}, {}, {}, {5}});
  MakeActive(&Window());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Select(kBB, kCA, kMedium);
  TypeFactor("16");
  Box("txtGunPower")->setFocus();
  // The key goes to whichever widget has the focus at that moment. Each step thus depends on the
  // handover before it: if the focus stayed behind, the next Enter would reach the wrong widget.
  const auto enter = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  };
  enter();
  EXPECT_EQ(Box("txtSpecial")->text(), "BB card 2");
  EXPECT_EQ(QApplication::focusWidget(), Box("txtGunPower"));

  enter();
  ASSERT_TRUE(Visible("lblReshuffle"));
  EXPECT_EQ(QApplication::focusWidget(), Button("cmdShuffle"));

  enter();
  EXPECT_FALSE(Visible("lblReshuffle"));
  EXPECT_EQ(QApplication::focusWidget(), Button("cmdDrawCard"));

  enter();
  EXPECT_EQ(Box("txtSpecial")->text(), "BB card 5");
  // A normal card moves no focus, so a draw started from DRAW leaves it there, ready for the next
  // Enter.
  EXPECT_EQ(QApplication::focusWidget(), Button("cmdDrawCard"));
}

TEST_F(GunneryWindowTest, EachFiringTypeContinuesItsOwnDeck) {
  Open({{2, 3, 4}, {10, 11, 12}});
  Draw(kBB, kBB, kShort, "6");
  Draw(kCA, kBB, kShort, "3");
  EXPECT_EQ(Box("txtSpecial")->text(), "CA card 10");
  // Going back to BB must give the second card of its own list. The CA draw in between may neither
  // advance that deck nor restart it.
  Draw(kBB, kBB, kShort, "6");
  EXPECT_EQ(Box("txtSpecial")->text(), "BB card 3");
  Draw(kCA, kBB, kShort, "3");
  EXPECT_EQ(Box("txtSpecial")->text(), "CA card 11");
  EXPECT_EQ(DeckProgress(kBB), DeckProgressAfter(2));
  EXPECT_EQ(DeckProgress(kCA), DeckProgressAfter(2));
  EXPECT_EQ(DeckProgress(kCL), DeckProgressAfter(0));
  EXPECT_EQ(DeckProgress(kDD), DeckProgressAfter(0));
}

TEST_F(GunneryWindowTest, ReshuffleCardShowsTheBannerOverItsNumbers) {
  Open({{kReshuffleCard}});
  Draw(kBB, kCA, kMedium, "16");
  // The numbers stand in the hidden result frame.
  EXPECT_EQ(Box("txtHullBoxes")->text().toInt(),
            ExpectedHullBoxes(kReshuffleCard, kCA, 3, kMedium));
  // The card's own special text is this word, so the box is filled by the normal draw and not by
  // the banner.
  EXPECT_EQ(Box("txtSpecial")->text(), "Reshuffle");
  EXPECT_TRUE(Visible("lblReshuffle"));
  EXPECT_FALSE(Visible("Frame5"));
  EXPECT_FALSE(Button("cmdDrawCard")->isEnabled());
  EXPECT_TRUE(Button("cmdShuffle")->isEnabled());
  // The reshuffle card advanced the deck like any other.
  EXPECT_EQ(DeckProgress(kBB), DeckProgressAfter(1));
}

TEST_F(GunneryWindowTest, ShuffleReturnsToReady) {
  Open({{kReshuffleCard}, {}, {}, {}, {17, 18}});
  Draw(kBB, kCA, kMedium, "16");
  Click(Button("cmdShuffle"));
  EXPECT_FALSE(Visible("lblReshuffle"));
  EXPECT_TRUE(Visible("Frame5"));
  // The reshuffle card was a hit too: its numbers show again.
  EXPECT_EQ(Box("txtHullBoxes")->text().toInt(),
            ExpectedHullBoxes(kReshuffleCard, kCA, 3, kMedium));
  EXPECT_EQ(Box("txtSpecial")->text(), "Reshuffle");
  EXPECT_TRUE(Button("cmdDrawCard")->isEnabled());
  EXPECT_FALSE(Button("cmdShuffle")->isEnabled());
  EXPECT_EQ(DeckProgress(kBB), DeckProgressAfter(0));
  // Opening accounts for five reseeds, and Shuffle adds one because it shuffles a single deck.
  EXPECT_EQ(random_->Reseeds(), 6);
  Click(Button("cmdDrawCard"));
  EXPECT_EQ(Box("txtSpecial")->text(), "BB card 17");
}

// What a player may do while the banner shows, none of which may deal a
// card from the deck that waits for its shuffle.
class ReshufflePendingTest;
// apply is a plain function pointer, so the lambdas in the table cannot capture anything and reach
// the window through their argument. The test class is only declared above, because it needs this
// struct as its parameter type while the struct needs no more than a reference to it.
struct InputChange {
  const char* name;
  void (*apply)(ReshufflePendingTest& test);
};

// Names the change in a failure's message.
void PrintTo(const InputChange& change, std::ostream* out) {
  *out << change.name;
}

// WithParamInterface supplies GetParam, so each entry of the table runs as a test of its own with
// a new fixture.
class ReshufflePendingTest : public GunneryWindowFixture,
                             public ::testing::WithParamInterface<InputChange> {
 public:
  // The fixture's helpers, for the changes in the table below.
  using GunneryWindowFixture::Arrow;
  using GunneryWindowFixture::Box;
  using GunneryWindowFixture::Click;
  using GunneryWindowFixture::Option;
  using GunneryWindowFixture::TypeFactor;
};

const InputChange kInputChanges[] = {
    {"RetypedFactor",
     [](ReshufflePendingTest& test) { test.TypeFactor("17"); }},
    {"FactorStepped",
     [](ReshufflePendingTest& test) {
       QTest::mouseClick(test.Arrow("Up"), Qt::LeftButton);
     }},
    {"OtherTarget",
     [](ReshufflePendingTest& test) {
       // The pending draw was aimed at CA, so choosing DD is a real change of the selection and
       // does run the enabling rule.
       test.Click(test.Option("optTargetShip", OptionIndex(kDD)));
     }},
    {"OtherRange",
     [](ReshufflePendingTest& test) {
       test.Click(test.Option("optRange", 2));
     }},
    {"OtherFiringType",
     [](ReshufflePendingTest& test) {
       // CL's own deck is not waiting for a shuffle, yet DRAW must stay disabled: the banner
       // blocks the whole window, not just the deck that dealt the card.
       test.Click(test.Option("optFiringShip", OptionIndex(kCL)));
     }},
    // From the factor box, Shift+Tab back to the target, Down to the next
    // one, and back to the factor box.
    {"KeyboardToTheNextTarget",
     [](ReshufflePendingTest& test) {
       QWidget* window = test.Box("txtGunPower")->window();
       MakeActive(window);
       // A failed ASSERT leaves only this lambda. The failure is recorded, but the calling test
       // carries on with its own checks.
       ASSERT_TRUE(QTest::qWaitForWindowActive(window));
       test.Box("txtGunPower")->setFocus();
       // The options of a group share a parent, so the loop stops as soon as the focus is anywhere
       // in the target group. The limit of 12 steps keeps a tab order that never gets there from
       // looping for ever.
       for (int key = 0;
            key < 12 && QApplication::focusWidget()->parent() !=
                            test.Option("optTargetShip", 0)->parent();
            ++key) {
         // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                         Qt::ShiftModifier);
       }
       // Tabbing into a group of radio buttons lands on the checked one, which is the CA target of
       // the pending draw. Down then moves to CL and checks it, changing the input without a mouse
       // click.
       ASSERT_EQ(QApplication::focusWidget(),
                 test.Option("optTargetShip", OptionIndex(kCA)));
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
       ASSERT_TRUE(test.Option("optTargetShip", OptionIndex(kCL))->isChecked());
       test.Box("txtGunPower")->setFocus();
     }},
};

TEST_P(ReshufflePendingTest, NoInputChangeDealsAgainBeforeShuffle) {
  Open({{kReshuffleCard, 9}, {}, {}, {}, {17}});
  Draw(kBB, kCA, kMedium, "16");
  ASSERT_TRUE(Visible("lblReshuffle"));
  // Both counts are taken after the reshuffle card was dealt. A further deal would add a history
  // row, and a hidden shuffle would use up random numbers.
  const qsizetype rows = HistoryRows(&Window()).size();
  const std::size_t used = random_->Used();

  GetParam().apply(*this);
  EXPECT_FALSE(Button("cmdDrawCard")->isEnabled());
  // Neither Enter in the factor box nor a click on DRAW deals.
  QTest::keyClick(Box("txtGunPower"), Qt::Key_Return);
  Click(Button("cmdDrawCard"));
  EXPECT_EQ(HistoryRows(&Window()).size(), rows);
  EXPECT_EQ(DeckProgress(kBB), DeckProgressAfter(1));
  EXPECT_EQ(random_->Used(), used);
  EXPECT_EQ(Box("txtSpecial")->text(), "Reshuffle");
  EXPECT_TRUE(Visible("lblReshuffle"));
  EXPECT_FALSE(Visible("Frame5"));
  EXPECT_TRUE(Button("cmdShuffle")->isEnabled());

  // Only Shuffle ends it, and brings DRAW back.
  Click(Button("cmdShuffle"));
  EXPECT_FALSE(Visible("lblReshuffle"));
  EXPECT_TRUE(Button("cmdDrawCard")->isEnabled());
  EXPECT_FALSE(Button("cmdShuffle")->isEnabled());
  EXPECT_EQ(DeckProgress(kBB), DeckProgressAfter(0));
  // Draw makes its selections again, so BB deals even after the change to another firing type.
  // Card 17 comes from the fifth list; a 9 would mean that the deck had not been shuffled.
  Draw(kBB, kCA, kMedium, "16");
  EXPECT_EQ(Box("txtSpecial")->text(), "BB card 17");
}

INSTANTIATE_TEST_SUITE_P(InputChanges, ReshufflePendingTest,
                         ::testing::ValuesIn(kInputChanges),
                         [](const auto& info) {
                           // The name becomes the end of the test's name, so it must be unique in
                           // the table and contain only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(GunneryWindowTest, ShuffleReshufflesTheDeckThatDealtTheReshuffleCard) {
  // The firing type selected when Shuffle is pressed (the same, or another)
  // and the card its deck deals next.
  const struct {
    ShipType selected;
    int next_card;
  } cases[] = {{kBB, 22}, {kCA, 4}, {kCL, 6}, {kDD, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    // With CA selected, Shuffle must still give the fifth list to BB: CA then deals its untouched
    // 4 and BB deals 22. If the selected deck were shuffled instead, CA would deal 22 and BB would
    // go on to 9.
    Open({{kReshuffleCard, 9}, {4, 5}, {6}, {7}, {22}});
    Draw(kBB, kCA, kMedium, "16");
    Click(Option("optFiringShip", OptionIndex(c.selected)));
    Click(Button("cmdShuffle"));
    for (ShipType t : kAllShipTypes) {
      EXPECT_EQ(DeckProgress(t), DeckProgressAfter(0)) << t;
    }
    // The history names the deck that was shuffled.
    const QList<QStringList> rows = HistoryRows(&Window());
    // value returns an empty list when the index is out of range, so a missing history row fails
    // the comparisons below instead of crashing the test.
    const QStringList last = rows.value(rows.size() - 1);
    EXPECT_EQ(last.value(1), "Shuffle (pressed)");
    EXPECT_EQ(last.value(2), "Battleship (BB)");
    // The selected type's deck goes on from where it was.
    Draw(c.selected, kCA, kMedium, "16");
    EXPECT_EQ(Box("txtSpecial")->text().toStdString(),
              ExpectedSpecialText(c.selected, c.next_card));
    // For BB itself the draw above has already dealt the 22, so only the other types need this
    // second look at the shuffled deck.
    if (c.selected != kBB) {
      Draw(kBB, kCA, kMedium, "16");
      EXPECT_EQ(Box("txtSpecial")->text(), "BB card 22");
    }
  }
}

TEST_F(GunneryWindowTest, RefusedFactorShowsTheMessageAndChangesNothing) {
  // "1E999" has the form of a number but is too large for a double, and "1,5" uses a comma where a
  // point is needed. Both are refused just like plain letters.
  for (const char* factor : {"abc", "12x", "1E999", "1,5"}) {
    SCOPED_TRACE(factor);
    // The recorded messages outlive each window, so without this the second case would count the
    // first one's message as well.
    messages_.Clear();
    Open({{6, 7}});
    Draw(kBB, kBB, kLong, "20");
    ASSERT_EQ(Box("txtSpecial")->text(), "BB card 6");
    TypeFactor(QString::fromLatin1(factor));
    const std::size_t used = random_->Used();
    Click(Button("cmdDrawCard"));
    // Exactly one message must exist before the lines below index it, hence ASSERT and not EXPECT.
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text,
              "The gunnery factor must be a number.");
    EXPECT_EQ(messages_.Messages()[0].title, "Gunnery Factor");
    EXPECT_EQ(random_->Used(), used);
    EXPECT_EQ(Box("txtSpecial")->text(), "BB card 6");
    EXPECT_EQ(Box("txtHullBoxes")->text().toInt(),
              ExpectedHullBoxes(6, kBB, 4, kLong));
    EXPECT_EQ(DeckProgress(kBB), DeckProgressAfter(1));
    EXPECT_TRUE(Visible("Frame5"));
    // DRAW stays enabled, so the player can correct the factor and press it again.
    EXPECT_TRUE(Button("cmdDrawCard")->isEnabled());
  }
}

TEST_F(GunneryWindowTest, TheThirtiethDrawComesFromAFreshDeck) {
  // Every card of the first order is a 2, so any other number can only come from a new shuffle.
  std::vector<int> first(kCardsPerDeck, 2);
  Open({first, {}, {}, {}, {30}});
  Select(kBB, kBB, kShort);
  TypeFactor("6");
  for (int draw = 1; draw <= 29; ++draw) Click(Button("cmdDrawCard"));
  EXPECT_EQ(Box("txtSpecial")->text(), "BB card 2");
  // The deck is already back at its start after the 29th draw: that draw triggers the shuffle
  // itself instead of leaving it to the next one. The last card of the old order is never dealt,
  // and the 30th draw shows 30 from the fifth list rather than another 2.
  EXPECT_EQ(DeckProgress(kBB), DeckProgressAfter(0));
  Click(Button("cmdDrawCard"));
  EXPECT_EQ(Box("txtSpecial")->text(), "BB card 30");
}

}  // namespace
}  // namespace vantor::testing
