// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/standard_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/testing/scripted_random_source.h"
#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;
using testing::ScriptedRandomSource;

// Threshold 8: 1 + 3 (reference ship beyond 11) + 2 (edge within 11)
// + 2 (floor(9 / 3) = 3 above 2 US ships). Nine ships are a Heavy formation.
const StandardInputs kThresholdEight = {"5", "2", "9", "12", "10", "2"};
// Threshold 1: 11 earns neither distance bonus, floor(2 / 3) = 0 is not
// above 0. Two ships are a Light formation.
const StandardInputs kThresholdOne = {"5", "2", "2", "11", "11", "0"};

// Works on its own copy, so the shared threshold constants keep sector 5.
StandardInputs WithSector(StandardInputs inputs, const char* sector) {
  inputs.sector = sector;
  return inputs;
}

// The tests drive RunStandardRules through scripted rolls and judge it by the state it returns.
// The tables are a member built anew for each test, so a test may blank cells without affecting
// the others.
class StandardRulesTest : public ::testing::Test {
 protected:
  // Runs with the given rolls and expects a result, with every roll used.
  StandardResult Run(const StandardInputs& inputs,
                     std::initializer_list<int> rolls,
                     const MovementState& state = {}) {
    auto random = ScriptedRandomSource::ForDice(rolls, kDieFaces);
    const StandardOutcome outcome =
        RunStandardRules(state, tables_, inputs, random);
    // Checked before the outcome is examined, so unused rolls are reported even when the rules
    // answered with a message.
    EXPECT_EQ(random.Remaining(), 0u);
    if (const auto* message = std::get_if<InputMessage>(&outcome)) {
      // GoogleTest's FAIL() cannot be used in a function that returns a value. ADD_FAILURE records
      // the failure, and the default result lets the caller go on, where std::get would throw.
      ADD_FAILURE() << "message: " << message->text;
      return {};
    }
    return std::get<StandardResult>(outcome);
  }

  // The threshold the rules use, seen from outside: for each first roll,
  // whether it gave "Ah" (a second roll of 6 then follows).
  std::vector<bool> AhByRoll(const StandardInputs& inputs) {
    // Entry i belongs to roll i + 1; threshold 1 gives one true followed by nine false. The
    // remaining rolls are not checked, because the scripted 6 stays unused whenever the first roll
    // is looked up. The cells of the sector must hold orders, or an empty one would use up the 6
    // as a new attempt.
    std::vector<bool> ah;
    for (int roll = 1; roll <= kDieFaces; ++roll) {
      auto random = ScriptedRandomSource::ForDice({roll, 6}, kDieFaces);
      const auto result = std::get<StandardResult>(
          RunStandardRules({}, tables_, inputs, random));
      ah.push_back(result.state.orders == "Ah");
    }
    return ah;
  }

  // The pattern AhByRoll should return for a threshold. Threshold 0 gives no "Ah" at all, which is
  // how a sector without the threshold test looks.
  static std::vector<bool> AhUpTo(int threshold) {
    std::vector<bool> ah;
    for (int roll = 1; roll <= kDieFaces; ++roll)
      ah.push_back(roll <= threshold);
    return ah;
  }

  MovementTables tables_ = PositionTables();
};

TEST_F(StandardRulesTest, ThresholdEightGivesAhUpToEightAndTheTableAbove) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    SCOPED_TRACE("roll " + std::to_string(roll));
    MovementState before;
    // Side 5 is not the right answer for any roll here: "Ah" faces 2, and the looked-up rolls 9
    // and 10 face (9 + 1 + 5) % 6 = 3 and 4. A side left unset would therefore show.
    before.facing_side = 5;
    // The script must match exactly, since Run rejects unused rolls: 8 still needs a second roll,
    // 9 is looked up at once.
    const StandardResult result = roll <= 8
                                      ? Run(kThresholdEight, {roll, 6}, before)
                                      : Run(kThresholdEight, {roll}, before);
    EXPECT_EQ(result.selected_ship_size, 1);
    EXPECT_EQ(result.state.ship_size, 1);
    if (roll <= 8) {
      // The second roll is shown; zone 2 with a 6 faces side 2.
      EXPECT_EQ(result.state.die_roll, 6);
      EXPECT_EQ(result.state.orders, "Ah");
      EXPECT_EQ(result.state.facing_side, 2);
    } else {
      EXPECT_EQ(result.state.die_roll, roll);
      EXPECT_EQ(result.state.orders, PositionOrders(roll, 1, 5));
      EXPECT_EQ(result.state.facing_side, PositionSide(roll, 1, 5));
    }
  }
}

TEST_F(StandardRulesTest, ThresholdOneGivesAhOnlyOnOne) {
  EXPECT_EQ(AhByRoll(kThresholdOne), AhUpTo(1));
  // A 2 is the lowest roll above the threshold, so it already goes to the table, in the Light
  // column.
  const StandardResult result = Run(kThresholdOne, {2});
  EXPECT_EQ(result.selected_ship_size, 0);
  EXPECT_EQ(result.state.orders, PositionOrders(2, 0, 5));
}

// Each row puts a bonus on one side of its limit. 11.5 is beyond 11 and earns 3, so 1 + 3 = 4;
// 10.9 is within 11 and earns 2. For the ships, floor(5 / 3) = 1 is not above 1, but floor(3 / 3)
// = 1 is above 0.5. The distance "1 2" counts as 12.
TEST_F(StandardRulesTest, EachBonusIsComparedAsARealNumber) {
  struct {
    const char *dist_ref, *dist_zone, *jap_ships, *us_ships;
    int threshold;
  } const cases[] = {
      {"11", "11", "2", "0", 1},   {"11.5", "11", "2", "0", 4},
      {"11", "10.9", "2", "0", 3}, {"11", "11", "5", "1", 1},
      {"11", "11", "6", "1", 3},   {"11", "11", "3", "0.5", 3},
      {"12", "10", "9", "2", 8},   {"1 2", "11", "2", "0", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dist_ref) + " / " + c.dist_zone + " / " +
                 c.jap_ships + " / " + c.us_ships);
    const StandardInputs inputs = {"13",       "9",         c.jap_ships,
                                   c.dist_ref, c.dist_zone, c.us_ships};
    EXPECT_EQ(AhByRoll(inputs), AhUpTo(c.threshold));
  }
}

// Sectors 1, 2, 3, 10 and 11 go straight to the table. The sector is compared as a number, so
// "10.0" and "4.0" behave like "10" and "4".
TEST_F(StandardRulesTest, SectorsDecideBetweenThresholdAndLookUp) {
  struct {
    const char* sector;
    bool threshold_test;
  } const cases[] = {{"1", false},  {"2", false},  {"3", false},
                     {"10", false}, {"11", false}, {"10.0", false},
                     {"4", true},   {"4.0", true}, {"9", true},
                     {"12", true},  {"17", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sector ") + c.sector);
    // Threshold 8 if the test is made; a 1 is always within it.
    EXPECT_EQ(AhByRoll(WithSector(kThresholdEight, c.sector)),
              AhUpTo(c.threshold_test ? 8 : 0));
  }
}

// Text after a leading number is ignored, so "6 abc" is zone 6. "6.5" and "abc" match no zone;
// they are still accepted, give "Ah" and leave the side alone.
TEST_F(StandardRulesTest, ZoneTextIsReadLeniently) {
  struct {
    const char* zone;
    int side;  // -1: keeps the previous side
  } const cases[] = {
      {"6.0", 4}, {" 6", 4}, {"6 abc", 4}, {"6.5", -1}, {"abc", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("zone \"") + c.zone + "\"");
    MovementState before;
    before.facing_side = 5;
    StandardInputs inputs = kThresholdEight;
    inputs.zone = c.zone;
    // A 1 is within threshold 8; the second roll is the one shown.
    const StandardResult result = Run(inputs, {1, 3}, before);
    EXPECT_EQ(result.state.orders, "Ah");
    EXPECT_EQ(result.state.facing_side, c.side == -1 ? 5 : c.side);
  }
}

TEST_F(StandardRulesTest, LookUpSectorIgnoresTheForces) {
  // A first roll of 1 would be within either threshold, so getting table orders for it proves that
  // no threshold test was made. The ship count still selects the size, so the expected cell is
  // found with the size from the result.
  for (const StandardInputs& forces : {kThresholdEight, kThresholdOne}) {
    StandardInputs inputs = WithSector(forces, "2");
    inputs.zone = "6";
    const StandardResult result = Run(inputs, {1});
    const int size = result.selected_ship_size;
    EXPECT_EQ(result.state.die_roll, 1);
    EXPECT_EQ(result.state.orders, PositionOrders(1, size, 2));
    EXPECT_EQ(result.state.facing_side, PositionSide(1, size, 2));
  }
}

// The limit is three ships, compared without rounding: "2.9" is still Light. A negative count is
// accepted as Light, and blanks around the number do no harm.
TEST_F(StandardRulesTest, JapaneseShipsPickTheShipSizeBeforeTheLookUp) {
  struct {
    const char* jap_ships;
    int size;
  } const cases[] = {{"2", 0}, {"2.9", 0}, {"-1", 0},
                     {"3", 1}, {" 3 ", 1}, {"12", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("Japanese ships \"") + c.jap_ships + "\"");
    MovementState before;
    // Starts from the opposite size, so the expected one can only come from the ship count.
    before.ship_size = c.size == 0 ? 1 : 0;
    StandardInputs inputs = WithSector(kThresholdOne, "11");
    inputs.jap_ships = c.jap_ships;
    const StandardResult result = Run(inputs, {7}, before);
    EXPECT_EQ(result.selected_ship_size, c.size);
    EXPECT_EQ(result.state.ship_size, c.size);
    EXPECT_EQ(result.state.orders, PositionOrders(7, c.size, 11));
  }
}

// 4.5 lies within the sector range and so is not refused, but it is no sector to roll for. The
// state comes back unrolled, whether it was still empty or already showed a result.
TEST_F(StandardRulesTest, SectorNotWholeShowsThePreviousResultAgain) {
  MovementState shown;
  shown.die_roll = 7;
  shown.orders = "Hold course";
  shown.facing_side = 3;
  shown.mission = 1;
  for (const MovementState& before : {MovementState{}, shown}) {
    SCOPED_TRACE(before.orders);
    const StandardResult result =
        Run(WithSector(kThresholdEight, "4.5"), {}, before);
    MovementState expected = before;
    // Nine ships select Heavy even without a roll; the other fields stay as they were.
    expected.ship_size = 1;
    EXPECT_EQ(result.state, expected);
    EXPECT_EQ(result.selected_ship_size, 1);
  }
}

TEST_F(StandardRulesTest, EmptyEntryRollsAgainAndOnlyTheLastAttemptCounts) {
  // Rolls 3, 4 and 3 hit the blanked cells and are discarded. The 8 finds orders and faces (8 + 0
  // + 2) % 6 = 4.
  tables_.orders.Set(3, 0, 2, "");
  tables_.orders.Set(4, 0, 2, "");
  const StandardResult lookup =
      Run(WithSector(kThresholdOne, "2"), {3, 4, 3, 8});
  EXPECT_EQ(lookup.state.die_roll, 8);
  EXPECT_EQ(lookup.state.orders, PositionOrders(8, 0, 2));
  EXPECT_EQ(lookup.state.facing_side, PositionSide(8, 0, 2));

  // An attempt ending in "Ah" in a zone outside the table keeps the side
  // shown before the request, not the one of the discarded attempt.
  tables_.orders.Set(9, 0, 5, "");
  // Side 4 marks the discarded attempt: if it leaked into the result, the final check would see 4
  // instead of 1.
  tables_.hex_sides.Set(9, 0, 5, 4);
  MovementState before;
  before.facing_side = 1;
  StandardInputs inputs = kThresholdOne;
  inputs.zone = "12";
  // The 9 is above threshold 1 and finds an empty cell, so the attempt starts over with the
  // threshold test. The 1 then gives "Ah", and the 6 is the roll shown.
  const StandardResult ah = Run(inputs, {9, 1, 6}, before);
  EXPECT_EQ(ah.state.die_roll, 6);
  EXPECT_EQ(ah.state.orders, "Ah");
  EXPECT_EQ(ah.state.facing_side, 1);
}

TEST_F(StandardRulesTest, BlankOrdersAreOrders) {
  for (int roll = 1; roll <= kDieFaces; ++roll)
    tables_.orders.Set(roll, 0, 3, "");
  // Only a string of length zero counts as no orders. The 2 and the 9 roll again, while two blanks
  // end the search.
  tables_.orders.Set(6, 0, 3, "  ");
  const StandardResult result = Run(WithSector(kThresholdOne, "3"), {2, 9, 6});
  EXPECT_EQ(result.state.die_roll, 6);
  EXPECT_EQ(result.state.orders, "  ");
}

// Rolling again on empty cells would never end here, since a look-up sector has no "Ah" to fall
// back on. The rules must notice this before the first roll.
TEST_F(StandardRulesTest, LookUpSectorWithNoOrdersAtAllIsAnsweredUnrolled) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    tables_.orders.Set(roll, 0, 10, "");
  }
  // No script: a single roll would throw.
  ScriptedRandomSource random(std::vector<float>{});
  const StandardOutcome outcome =
      RunStandardRules({}, tables_, WithSector(kThresholdOne, "10"), random);
  // The parentheses keep the macro from splitting the braced initializer at its comma.
  EXPECT_EQ(std::get<InputMessage>(outcome),
            (InputMessage{"No movement orders are listed for this sector and "
                          "ship size.",
                          "Data Missing"}));
  // The Heavy entries of the same sector are still there.
  StandardInputs heavy = WithSector(kThresholdOne, "10");
  heavy.jap_ships = "3";
  EXPECT_EQ(Run(heavy, {5}).state.orders, PositionOrders(5, 1, 10));
}

// Unlike a look-up sector, this one can still end: 9, 10 and 2 find empty cells, then the 1 is
// within the threshold and the 4 is shown.
TEST_F(StandardRulesTest, ThresholdSectorWithNoOrdersAtAllEndsInAh) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    tables_.orders.Set(roll, 0, 5, "");
  }
  const StandardResult result = Run(kThresholdOne, {9, 10, 2, 1, 4});
  EXPECT_EQ(result.state.die_roll, 4);
  EXPECT_EQ(result.state.orders, "Ah");
}

TEST_F(StandardRulesTest, InvalidInputsAreAnsweredUnrolled) {
  // The wording is written out in full, so a changed text in the rules fails here.
  const InputMessage invalid = {
      "You must enter a valid values into all information fields.",
      "Data Missing"};
  struct {
    const char* field;
    std::string StandardInputs::*text;
    const char* value;
  } const cases[] = {
      {"sector", &StandardInputs::sector, ""},
      {"sector", &StandardInputs::sector, "0.9"},
      {"sector", &StandardInputs::sector, "17.4"},
      {"sector", &StandardInputs::sector, "abc"},
      {"sector", &StandardInputs::sector, "1E999"},
      {"zone", &StandardInputs::zone, ""},
      {"zone", &StandardInputs::zone, "1E999"},
      {"Japanese ships", &StandardInputs::jap_ships, ""},
      {"Japanese ships", &StandardInputs::jap_ships, "abc"},
      {"Japanese ships", &StandardInputs::jap_ships, "3x"},
      {"Japanese ships", &StandardInputs::jap_ships, "1 2"},
      {"Japanese ships", &StandardInputs::jap_ships, "1E999"},
      {"distance to reference", &StandardInputs::dist_ref, ""},
      {"distance to reference", &StandardInputs::dist_ref, "-1E999"},
      {"distance to edge", &StandardInputs::dist_zone, ""},
      {"distance to edge", &StandardInputs::dist_zone, "1E999"},
      {"US ships", &StandardInputs::us_ships, ""},
      {"US ships", &StandardInputs::us_ships, "1D999"},
  };
  // Each case spoils one field of otherwise valid inputs, so the refusal can only come from that
  // field. Exponents that overflow are refused in either sign, and "1D999" is treated like
  // "1E999".
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.value + "\"");
    StandardInputs inputs = kThresholdEight;
    // Member access binds tighter than the member pointer operator, so this reads as
    // inputs.*(c.text).
    inputs.*c.text = c.value;
    ScriptedRandomSource random(std::vector<float>{});
    EXPECT_EQ(
        std::get<InputMessage>(RunStandardRules({}, tables_, inputs, random)),
        invalid);
  }
}

}  // namespace
}  // namespace vantor
