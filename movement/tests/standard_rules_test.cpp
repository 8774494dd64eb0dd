// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/standard_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/testing/scripted_random_source.h"
#include "movement/tests/printers.h"
#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;
using testing::ScriptedRandomSource;

// Threshold 8: 1 + 3 (reference ship beyond 11) + 2 (edge within 11)
// + 2 (floor(9 / 3) = 3 above 2 US ships). Nine ships are a Heavy formation.
const MovementTexts kThresholdEight = {"5", "2", "9", "12", "10", "2"};
// Threshold 1: 11 earns neither distance bonus, floor(2 / 3) = 0 is not
// above 0. Two ships are a Light formation.
const MovementTexts kThresholdOne = {"5", "2", "2", "11", "11", "0"};

// The texts are passed by value, so the threshold constants are not changed.
MovementTexts WithSector(MovementTexts inputs, const char* sector) {
  inputs.sector = sector;
  return inputs;
}

// A Standard request for the texts; the ship size chosen is the one the
// formation never gives, so a record that keeps it shows.
MovementRequest Standard(const MovementTexts& texts,
                         Mission mission = Mission::kBombardment) {
  return {.rules = RulesSet::kStandard,
          .ship_size = static_cast<ShipSize>(-1),
          .mission = mission,
          .texts = texts};
}

// Offers two ways to look at the rules. Run plays a known list of rolls and checks the parts of
// the record that follow from the request, while AhByRoll finds the threshold by trying each first
// roll.
class StandardRulesTest : public ::testing::Test {
 protected:
  // Runs with the given rolls and expects a result, with every roll used.
  MovementRecord Run(const MovementTexts& inputs,
                     std::initializer_list<int> rolls,
                     const MovementState& before = {},
                     Mission mission = Mission::kBombardment) {
    auto random = ScriptedRandomSource::ForDice(rolls, kDieFaces);
    const MovementOutcome outcome =
        RunStandardRules(before, tables_, Standard(inputs, mission), random);
    EXPECT_EQ(random.Remaining(), 0u);
    // ASSERT macros need a function that returns void, so a refusal is reported by hand and an
    // empty record returned. Without the return, the std::get below would throw.
    if (const auto* message = std::get_if<InputMessage>(&outcome)) {
      ADD_FAILURE() << "message: " << message->text;
      return {};
    }
    const auto& record = std::get<MovementRecord>(outcome);
    EXPECT_EQ(record.rules, RulesSet::kStandard);
    EXPECT_EQ(record.texts, inputs);
    EXPECT_EQ(record.mission, mission);
    // The record keeps discarded rolls as well, in the order they were made.
    EXPECT_EQ(record.rolls, std::vector<int>(rolls));
    return record;
  }

  // The threshold the rules use, seen from outside: for each first roll,
  // whether it gave "Ah" (a second roll of 6 then follows).
  std::vector<bool> AhByRoll(const MovementTexts& inputs) {
    std::vector<bool> ah;
    for (int roll = 1; roll <= kDieFaces; ++roll) {
      // The 6 stays unused when the first roll goes to the table, so leftover rolls are not
      // checked here. The method needs tables whose own first entries are neither empty nor "Ah":
      // an empty one would ask for more rolls, and "Ah" would look like a passed test.
      auto random = ScriptedRandomSource::ForDice({roll, 6}, kDieFaces);
      const auto record = std::get<MovementRecord>(
          RunStandardRules({}, tables_, Standard(inputs), random));
      ah.push_back(record.shown.orders == "Ah");
    }
    return ah;
  }

  // AhUpTo(8) is eight times true and twice false; AhUpTo(0) stands for a sector where no roll
  // gives "Ah".
  static std::vector<bool> AhUpTo(int threshold) {
    std::vector<bool> ah;
    for (int roll = 1; roll <= kDieFaces; ++roll)
      ah.push_back(roll <= threshold);
    return ah;
  }

  // GoogleTest builds a new fixture for each test, so a test may blank entries here without
  // affecting the next.
  MovementTables tables_ = PositionTables();
};

// Covers both sides of the limit: 8 still gives "Ah", 9 goes to the table. The former takes a
// second roll, which is why the scripts differ in length.
TEST_F(StandardRulesTest, ThresholdEightGivesAhUpToEightAndTheTableAbove) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    SCOPED_TRACE("roll " + std::to_string(roll));
    MovementState before;
    // Side 5 is neither expected from zone 2 with a 6 nor the default, so a side that was kept by
    // mistake would show.
    before.facing_side = 5;
    const MovementRecord result = roll <= 8
                                      ? Run(kThresholdEight, {roll, 6}, before)
                                      : Run(kThresholdEight, {roll}, before);
    EXPECT_EQ(result.ship_size, ShipSize::kHeavy);
    if (roll <= 8) {
      // The second roll is shown; zone 2 with a 6 faces side 2.
      EXPECT_EQ(result.shown.die_roll, 6);
      EXPECT_EQ(result.shown.orders, "Ah");
      EXPECT_EQ(result.shown.facing_side, 2);
    } else {
      EXPECT_EQ(result.shown.die_roll, roll);
      EXPECT_EQ(result.shown.orders, PositionOrders(roll, ShipSize::kHeavy, 5));
      EXPECT_EQ(result.shown.facing_side,
                PositionSide(roll, ShipSize::kHeavy, 5));
    }
  }
}

TEST_F(StandardRulesTest, ThresholdOneGivesAhOnlyOnOne) {
  EXPECT_EQ(AhByRoll(kThresholdOne), AhUpTo(1));
  const MovementRecord result = Run(kThresholdOne, {2});
  EXPECT_EQ(result.ship_size, ShipSize::kLight);
  EXPECT_EQ(result.shown.orders, PositionOrders(2, ShipSize::kLight, 5));
}

// Starting from 1, a reference distance above 11 adds 3, an edge distance below 11 adds 2, and a
// third of the Japanese ships, rounded down, adds 2 if it is above the US ships. So 11.5 gives 4
// and 10.9 gives 3. Five ships against one give floor(5 / 3) = 1, no bonus, but six give 2 and
// thus 3. Three ships beat 0.5, as the US number is not rounded. The distance "1 2" counts as
// beyond 11.
TEST_F(StandardRulesTest, EachBonusIsComparedAsARealNumber) {
  struct {
    const char *reference_distance, *edge_distance, *japanese_ships, *us_ships;
    int threshold;
  } const cases[] = {
      {"11", "11", "2", "0", 1},   {"11.5", "11", "2", "0", 4},
      {"11", "10.9", "2", "0", 3}, {"11", "11", "5", "1", 1},
      {"11", "11", "6", "1", 3},   {"11", "11", "3", "0.5", 3},
      {"12", "10", "9", "2", 8},   {"1 2", "11", "2", "0", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reference_distance) + " / " + c.edge_distance +
                 " / " + c.japanese_ships + " / " + c.us_ships);
    const MovementTexts inputs = {
        "13",      "9", c.japanese_ships, c.reference_distance, c.edge_distance,
        c.us_ships};
    EXPECT_EQ(AhByRoll(inputs), AhUpTo(c.threshold));
  }
}

// Sectors 1, 2, 3, 10 and 11 go straight to the table, where even a roll of 1 gives no "Ah"; the
// other sectors tried here test the threshold. The sector is compared as a number, so "10.0" acts
// like "10".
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

// Text after the number is ignored. Zones that match no row, such as 6.5, are not refused; they
// keep the side shown before, here 5.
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
    MovementTexts inputs = kThresholdEight;
    inputs.zone = c.zone;
    // A 1 is within threshold 8; the second roll is the one shown.
    const MovementRecord result = Run(inputs, {1, 3}, before);
    EXPECT_EQ(result.shown.orders, "Ah");
    EXPECT_EQ(result.shown.facing_side, c.side == -1 ? 5 : c.side);
  }
}

// A roll of 1 is within both thresholds, so "Ah" would appear if the test were made, and zone 6
// must not affect the side either. The forces still choose the ship size: Heavy for nine ships and
// Light for two.
TEST_F(StandardRulesTest, LookUpSectorIgnoresTheForces) {
  for (const MovementTexts& forces : {kThresholdEight, kThresholdOne}) {
    MovementTexts inputs = WithSector(forces, "2");
    inputs.zone = "6";
    const MovementRecord result = Run(inputs, {1});
    const ShipSize size = result.ship_size;
    EXPECT_EQ(result.shown.die_roll, 1);
    EXPECT_EQ(result.shown.orders, PositionOrders(1, size, 2));
    EXPECT_EQ(result.shown.facing_side, PositionSide(1, size, 2));
  }
}

// The limit is 3 ships, compared without rounding: 2.9 is still Light. A negative number is
// accepted and counts as Light. Sector 11 has no threshold test, so the single 7 goes to the
// table.
TEST_F(StandardRulesTest, JapaneseShipsPickTheShipSizeBeforeTheLookUp) {
  struct {
    const char* japanese_ships;
    ShipSize size;
  } const cases[] = {{"2", ShipSize::kLight},   {"2.9", ShipSize::kLight},
                     {"-1", ShipSize::kLight},  {"3", ShipSize::kHeavy},
                     {" 3 ", ShipSize::kHeavy}, {"12", ShipSize::kHeavy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("Japanese ships \"") + c.japanese_ships + "\"");
    MovementTexts inputs = WithSector(kThresholdOne, "11");
    inputs.japanese_ships = c.japanese_ships;
    // The request's own size is neither (Standard() above).
    const MovementRecord result = Run(inputs, {7});
    EXPECT_EQ(result.ship_size, c.size);
    EXPECT_EQ(result.shown.orders, PositionOrders(7, c.size, 11));
  }
}

// No roll is made, and the result shown is the one passed in, whether that is empty or real. The
// size is still worked out from the nine ships, and the mission is the new request's own.
TEST_F(StandardRulesTest, SectorNotWholeShowsThePreviousResultAgain) {
  MovementState shown;
  shown.die_roll = 7;
  shown.orders = "Hold course";
  shown.facing_side = 3;
  for (const MovementState& before : {MovementState{}, shown}) {
    SCOPED_TRACE(before.orders);
    const MovementRecord result = Run(WithSector(kThresholdEight, "4.5"), {},
                                      before, Mission::kAttackTransports);
    EXPECT_EQ(result.shown, before);
    EXPECT_EQ(result.ship_size, ShipSize::kHeavy);
  }
}

// In the first part 3, 4 and 3 meet empty entries and 8 ends the turn, so four rolls are recorded
// and one is shown.
TEST_F(StandardRulesTest, EmptyEntryRollsAgainAndOnlyTheLastAttemptCounts) {
  tables_.orders.Set(3, ShipSize::kLight, 2, "");
  tables_.orders.Set(4, ShipSize::kLight, 2, "");
  const MovementRecord lookup =
      Run(WithSector(kThresholdOne, "2"), {3, 4, 3, 8});
  EXPECT_EQ(lookup.shown.die_roll, 8);
  EXPECT_EQ(lookup.shown.orders, PositionOrders(8, ShipSize::kLight, 2));
  EXPECT_EQ(lookup.shown.facing_side, PositionSide(8, ShipSize::kLight, 2));

  // An attempt ending in "Ah" in a zone outside the table keeps the side
  // shown before the request, not the one of the discarded attempt.
  tables_.orders.Set(9, ShipSize::kLight, 5, "");
  // Gives the discarded attempt a side of its own, 4, so that a leak into the result could be told
  // from the earlier side 1.
  tables_.hex_sides.Set(9, ShipSize::kLight, 5, 4);
  MovementState before;
  before.facing_side = 1;
  MovementTexts inputs = kThresholdOne;
  inputs.zone = "12";
  // With threshold 1, the 9 goes to the table and finds nothing. The whole attempt starts again: 1
  // gives "Ah" and 6 is the roll shown. Zone 12 gives no side, so side 1 stays.
  const MovementRecord ah = Run(inputs, {9, 1, 6}, before);
  EXPECT_EQ(ah.shown.die_roll, 6);
  EXPECT_EQ(ah.shown.orders, "Ah");
  EXPECT_EQ(ah.shown.facing_side, 1);
}

// Only a text of length zero counts as missing. The 2 and the 9 are rolled again, and the two
// blanks found by the 6 are accepted unchanged.
TEST_F(StandardRulesTest, BlankOrdersAreOrders) {
  for (int roll = 1; roll <= kDieFaces; ++roll)
    tables_.orders.Set(roll, ShipSize::kLight, 3, "");
  tables_.orders.Set(6, ShipSize::kLight, 3, "  ");
  const MovementRecord result = Run(WithSector(kThresholdOne, "3"), {2, 9, 6});
  EXPECT_EQ(result.shown.die_roll, 6);
  EXPECT_EQ(result.shown.orders, "  ");
}

// With ten empty entries and no threshold test, rolling again could never end, so the rules must
// look at the whole column before the first roll. The answer depends on the size too: three ships
// make it Heavy, and the same sector works again.
TEST_F(StandardRulesTest, LookUpSectorWithNoOrdersAtAllIsAnsweredUnrolled) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    tables_.orders.Set(roll, ShipSize::kLight, 10, "");
  }
  // No script: a single roll would throw.
  ScriptedRandomSource random(std::vector<float>{});
  const MovementOutcome outcome = RunStandardRules(
      {}, tables_, Standard(WithSector(kThresholdOne, "10")), random);
  EXPECT_EQ(std::get<InputMessage>(outcome),
            (InputMessage{"No movement orders are listed for this sector and "
                          "ship size.",
                          "Data Missing"}));
  // The Heavy entries of the same sector are still there.
  MovementTexts heavy = WithSector(kThresholdOne, "10");
  heavy.japanese_ships = "3";
  EXPECT_EQ(Run(heavy, {5}).shown.orders,
            PositionOrders(5, ShipSize::kHeavy, 10));
}

// Here rolling again does end, because a 1 is within the threshold. 9, 10 and 2 find empty
// entries, 1 gives "Ah" and 4 is shown. The column must not be refused in advance as it is for
// sector 10.
TEST_F(StandardRulesTest, ThresholdSectorWithNoOrdersAtAllEndsInAh) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    tables_.orders.Set(roll, ShipSize::kLight, 5, "");
  }
  const MovementRecord result = Run(kThresholdOne, {9, 10, 2, 1, 4});
  EXPECT_EQ(result.shown.die_roll, 4);
  EXPECT_EQ(result.shown.orders, "Ah");
}

// One bad field is enough to refuse the request, and the same message is given whichever it is.
// Ship counts are read strictly: "3x" and "1 2" fail for Japanese ships, though "1 2" passes as a
// distance and "6 abc" as a zone. Numbers too large for a double are refused in all six fields,
// also when written with a D exponent.
TEST_F(StandardRulesTest, InvalidInputsAreAnsweredUnrolled) {
  const InputMessage invalid = {
      "You must enter a valid values into all information fields.",
      "Data Missing"};
  struct {
    const char* field;
    std::string MovementTexts::*text;
    const char* value;
  } const cases[] = {
      {"sector", &MovementTexts::sector, ""},
      {"sector", &MovementTexts::sector, "0.9"},
      {"sector", &MovementTexts::sector, "17.4"},
      {"sector", &MovementTexts::sector, "abc"},
      {"sector", &MovementTexts::sector, "1E999"},
      {"zone", &MovementTexts::zone, ""},
      {"zone", &MovementTexts::zone, "1E999"},
      {"Japanese ships", &MovementTexts::japanese_ships, ""},
      {"Japanese ships", &MovementTexts::japanese_ships, "abc"},
      {"Japanese ships", &MovementTexts::japanese_ships, "3x"},
      {"Japanese ships", &MovementTexts::japanese_ships, "1 2"},
      {"Japanese ships", &MovementTexts::japanese_ships, "1E999"},
      {"distance to reference", &MovementTexts::reference_distance, ""},
      {"distance to reference", &MovementTexts::reference_distance, "-1E999"},
      {"distance to edge", &MovementTexts::edge_distance, ""},
      {"distance to edge", &MovementTexts::edge_distance, "1E999"},
      {"US ships", &MovementTexts::us_ships, ""},
      {"US ships", &MovementTexts::us_ships, "1D999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.value + "\"");
    // Starts again from valid texts, so that the one replaced field is the cause of the refusal.
    MovementTexts inputs = kThresholdEight;
    inputs.*c.text = c.value;
    // An empty script throws on the first roll, which proves that the fields are checked before
    // any die is rolled.
    ScriptedRandomSource random(std::vector<float>{});
    EXPECT_EQ(std::get<InputMessage>(
                  RunStandardRules({}, tables_, Standard(inputs), random)),
              invalid);
  }
}

}  // namespace
}  // namespace vantor
