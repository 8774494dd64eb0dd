// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_turn.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "movement/basic_rules.h"
#include "movement/tests/table_text.h"

namespace vantor {

// Failures show the state and the message field by field (GoogleTest finds
// these by the types' namespace).
static void PrintTo(const MovementState& s, std::ostream* out) {
  *out << "{die_roll " << s.die_roll << ", ship_size " << s.ship_size
       << ", mission " << s.mission << ", orders \"" << s.orders
       << "\", facing_side " << s.facing_side << "}";
}
static void PrintTo(const InputMessage& m, std::ostream* out) {
  *out << m.title << ": " << m.text;
}
// Prints the full state first and then the size this request selected, so a mismatch between state
// and selection shows in one failure line.
static void PrintTo(const TurnResult& r, std::ostream* out) {
  PrintTo(r.state, out);
  *out << " selecting ship size ";
  // The optional is tested, not the number inside it: Light is 0, so a selected Light prints "0"
  // and only an empty optional prints "none".
  if (r.selected_ship_size) {
    *out << *r.selected_ship_size;
  } else {
    *out << "none";
  }
}

namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;
using testing::ScriptedRandomSource;

// The ship sizes double as indexes of the position tables, so a wrong size can be read off the
// orders text: "size 1" is a Heavy entry.
constexpr int kLight = 0, kHeavy = 1;
constexpr int kBombardment = 0, kAttackTransports = 1;

// The message text is the first member and the title the second, the reverse of the order in which
// PrintTo shows them.
const InputMessage kBasicMessage{kBasicSectorMessage, kDataMissingTitle};
const InputMessage kStandardMessage{kStandardInputMessage, kDataMissingTitle};

// Threshold 8 (1 + 3 + 2 + 2) and nine ships, a Heavy formation.
const StandardInputs kThresholdEight = {"5", "2", "9", "12", "10", "2"};
// Threshold 1 and two ships, a Light formation.
const StandardInputs kThresholdOne = {"5", "2", "2", "11", "11", "0"};

// The texts come in by value, so the shared constants stay unchanged. The member pointer picks the
// field: With(kThresholdEight, &StandardInputs::zone, "6") gives {"5", "6", "9", "12", "10", "2"}.
StandardInputs With(StandardInputs texts, std::string StandardInputs::*field,
                    const char* text) {
  texts.*field = text;
  return texts;
}

// The script that rolls the faces, in order, on the ten-sided die.
std::vector<float> Uniforms(const std::vector<int>& faces) {
  std::vector<float> uniforms;
  for (int face : faces) {
    uniforms.push_back(ScriptedRandomSource::UniformForFace(face, kDieFaces));
  }
  return uniforms;
}

// A looked-up result of the position tables, as the turn then holds it.
MovementState LookedUp(int roll, int ship_size, int sector, int mission) {
  // Roll and size serve twice, as part of the state and as the key of the cell; the sector is only
  // a key. LookedUp(4, kLight, 5, kBombardment) holds "sector 5 size 0 roll 4" and side (4 + 0 +
  // 5) % 6 = 3.
  return {.die_roll = roll,
          .ship_size = ship_size,
          .mission = mission,
          .orders = PositionOrders(roll, ship_size, sector),
          .facing_side = PositionSide(roll, ship_size, sector)};
}

TEST(MovementTurnTest, OpensWithBasicLightBombardmentAndNoResult) {
  const MovementTurn turn(PositionTables());
  EXPECT_EQ(turn.Rules(), RulesSet::kBasic);
  EXPECT_EQ(turn.State(), MovementState{});
}

TEST(MovementTurnTest, OnlyTheStandardRulesReadTheForcesInformation) {
  EXPECT_FALSE(ReadsForcesInformation(RulesSet::kBasic));
  EXPECT_TRUE(ReadsForcesInformation(RulesSet::kStandard));
}

// In a case, ship_size and mission are set before the request, and dice is the complete script of
// rolls. The Standard rules replace the chosen size by the one the ship count selects, so several
// Standard cases start from the opposite size.
TEST(MovementTurnTest, TheChosenRulesAnswerTheTexts) {
  struct Case {
    const char* what;
    RulesSet rules;
    int ship_size;
    int mission;
    StandardInputs texts;
    std::vector<int> dice;
    TurnOutcome expected;
  };
  // With threshold 1 a roll of 7 is above it and is looked up. With threshold 8 a first roll of 3
  // gives "Ah", and the second roll, the one shown, picks the side by zone. In zone 6 the mission
  // matters too: a 5 faces side 4 when bombarding and side 2 when attacking transports.
  const Case cases[] = {
      {"Basic rolls a 1 again and looks up the chosen size",
       RulesSet::kBasic,
       kLight,
       kBombardment,
       {"5", "", "", "", "", ""},
       {1, 4},
       TurnResult{LookedUp(4, kLight, 5, kBombardment), std::nullopt}},
      {"Basic with Heavy and Attack Trnspts chosen",
       RulesSet::kBasic,
       kHeavy,
       kAttackTransports,
       {"12", "", "", "", "", ""},
       {10},
       TurnResult{LookedUp(10, kHeavy, 12, kAttackTransports), std::nullopt}},
      {"Basic reads only the sector",
       RulesSet::kBasic,
       kLight,
       kBombardment,
       {"9", "", "abc", "1E999", "", "x"},
       {2},
       TurnResult{LookedUp(2, kLight, 9, kBombardment), std::nullopt}},
      {"Basic refuses an empty sector",
       RulesSet::kBasic,
       kLight,
       kBombardment,
       {"", "2", "9", "12", "10", "2"},
       {},
       kBasicMessage},
      {"Basic refuses sector 18",
       RulesSet::kBasic,
       kHeavy,
       kBombardment,
       {"18", "", "", "", "", ""},
       {},
       kBasicMessage},
      {"Standard looks up with the size two ships select",
       RulesSet::kStandard,
       kHeavy,
       kBombardment,
       kThresholdOne,
       {7},
       TurnResult{LookedUp(7, kLight, 5, kBombardment), kLight}},
      {"Standard 'Ah' from zone 2, Heavy selected by nine ships",
       RulesSet::kStandard,
       kLight,
       kBombardment,
       kThresholdEight,
       {3, 7},
       TurnResult{{.die_roll = 7,
                   .ship_size = kHeavy,
                   .mission = kBombardment,
                   .orders = "Ah",
                   .facing_side = 3},
                  kHeavy}},
      {"Standard 'Ah' from zone 6 bombarding",
       RulesSet::kStandard,
       kLight,
       kBombardment,
       With(kThresholdEight, &StandardInputs::zone, "6"),
       {3, 5},
       TurnResult{{.die_roll = 5,
                   .ship_size = kHeavy,
                   .mission = kBombardment,
                   .orders = "Ah",
                   .facing_side = 4},
                  kHeavy}},
      {"Standard 'Ah' from zone 6 attacking transports",
       RulesSet::kStandard,
       kLight,
       kAttackTransports,
       With(kThresholdEight, &StandardInputs::zone, "6"),
       {3, 5},
       TurnResult{{.die_roll = 5,
                   .ship_size = kHeavy,
                   .mission = kAttackTransports,
                   .orders = "Ah",
                   .facing_side = 2},
                  kHeavy}},
      {"Standard sector 4.5 rolls nothing but selects the size",
       RulesSet::kStandard,
       kLight,
       kBombardment,
       With(kThresholdEight, &StandardInputs::sector, "4.5"),
       {},
       TurnResult{{.die_roll = 0,
                   .ship_size = kHeavy,
                   .mission = kBombardment,
                   .orders = "",
                   .facing_side = 0},
                  kHeavy}},
      {"Standard refuses an empty zone",
       RulesSet::kStandard,
       kHeavy,
       kBombardment,
       With(kThresholdOne, &StandardInputs::zone, ""),
       {},
       kStandardMessage},
      {"Standard refuses letters for the Japanese ships",
       RulesSet::kStandard,
       kLight,
       kBombardment,
       With(kThresholdOne, &StandardInputs::jap_ships, "abc"),
       {},
       kStandardMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovementTurn turn(PositionTables());
    turn.SetRules(c.rules);
    turn.SetShipSize(c.ship_size);
    turn.SetMission(c.mission);
    // Taken after the setters, so whatever they change in the state belongs to what a refusal must
    // leave alone.
    const MovementState before = turn.State();
    ScriptedRandomSource random(Uniforms(c.dice));

    const TurnOutcome outcome = turn.Run(c.texts, random);

    // Comparing the variants checks the kind of answer as well as its content.
    EXPECT_EQ(outcome, c.expected);
    // A roll left over means the rules stopped rolling too early, for instance by accepting the 1
    // that the Basic rules must roll again.
    EXPECT_EQ(random.Remaining(), 0u);
    // The actual outcome picks the branch. The turn must hold exactly the state it returned, or,
    // after a message, the state from before the request.
    if (const auto* result = std::get_if<TurnResult>(&outcome)) {
      EXPECT_EQ(turn.State(), result->state);
    } else {
      EXPECT_EQ(turn.State(), before);
    }
    // Running a request must not switch the rules, whether it is answered or refused.
    EXPECT_EQ(turn.Rules(), c.rules);
  }
}

// One turn lives through all requests of a test, so these tests can check what carries over
// between them. GoogleTest builds a new fixture for each test, so nothing carries over from one
// test to the next.
class MovementTurnRequestsTest : public ::testing::Test {
 protected:
  // Runs with the given rolls, every one of them used.
  TurnOutcome Run(const StandardInputs& texts,
                  std::initializer_list<int> dice) {
    auto random = ScriptedRandomSource::ForDice(dice, kDieFaces);
    TurnOutcome outcome = turn_.Run(texts, random);
    EXPECT_EQ(random.Remaining(), 0u);
    return outcome;
  }

  MovementTurn turn_{PositionTables()};
};

TEST_F(MovementTurnRequestsTest, ARefusedRequestKeepsTheLatestResult) {
  // Both choices differ from the opening Light and Bombardment, so a refusal that reset them would
  // show.
  turn_.SetShipSize(kHeavy);
  turn_.SetMission(kAttackTransports);
  // The refusals below prove something only if there is a result to keep, hence a fatal assertion.
  ASSERT_TRUE(
      std::holds_alternative<TurnResult>(Run({"5", "", "", "", "", ""}, {4})));
  const MovementState shown = LookedUp(4, kHeavy, 5, kAttackTransports);
  ASSERT_EQ(turn_.State(), shown);

  // The rows run in order on the same turn without a reset, so each one also starts from what the
  // refusals before it left behind.
  const struct {
    RulesSet rules;
    StandardInputs texts;
    InputMessage expected;
  } refused[] = {
      {RulesSet::kBasic, {"0.9", "", "", "", "", ""}, kBasicMessage},
      {RulesSet::kBasic, {"abc", "", "", "", "", ""}, kBasicMessage},
      // Two ships would select Light: a refused request selects nothing.
      {RulesSet::kStandard, With(kThresholdOne, &StandardInputs::us_ships, ""),
       kStandardMessage},
      {RulesSet::kStandard,
       With(kThresholdOne, &StandardInputs::sector, "17.4"), kStandardMessage},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.texts.sector);
    // Switching the rules between requests must not clear the shown result either.
    turn_.SetRules(r.rules);
    // The empty script demands a refusal without a roll. The expected message is wrapped in a
    // TurnOutcome because a variant does not compare with a bare alternative.
    EXPECT_EQ(Run(r.texts, {}), TurnOutcome(r.expected));
    EXPECT_EQ(turn_.State(), shown);
  }
}

TEST_F(MovementTurnRequestsTest, TheSizeTheStandardRulesSelectStaysChosen) {
  turn_.SetRules(RulesSet::kStandard);
  ASSERT_EQ(
      Run(kThresholdOne, {7}),
      TurnOutcome(TurnResult{LookedUp(7, kLight, 5, kBombardment), kLight}));

  // Sector 4.5 shows the latest result again, with the size nine ships
  // select.
  MovementState again = LookedUp(7, kLight, 5, kBombardment);
  // Only the size changes: the orders still read "sector 5 size 0 roll 7", although the state now
  // says Heavy.
  again.ship_size = kHeavy;
  EXPECT_EQ(Run(With(kThresholdEight, &StandardInputs::sector, "4.5"), {}),
            TurnOutcome(TurnResult{again, kHeavy}));

  // The Basic rules go on with Heavy until the player chooses otherwise.
  turn_.SetRules(RulesSet::kBasic);
  // The Basic rules select no size themselves, hence std::nullopt, yet the look-up uses the Heavy
  // left by the request before: side (6 + 1 + 11) % 6 = 0.
  EXPECT_EQ(Run({"11", "", "", "", "", ""}, {6}),
            TurnOutcome(TurnResult{LookedUp(6, kHeavy, 11, kBombardment),
                                   std::nullopt}));
  // With the same sector and roll, only the size can change the answer: the side becomes (6 + 0 +
  // 11) % 6 = 5.
  turn_.SetShipSize(kLight);
  EXPECT_EQ(Run({"11", "", "", "", "", ""}, {6}),
            TurnOutcome(TurnResult{LookedUp(6, kLight, 11, kBombardment),
                                   std::nullopt}));
}

}  // namespace
}  // namespace vantor
