// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "movement/tests/printers.h"
#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;

// Checks the parts that the rule sets build on: the empty starting state, the reading and rounding
// of a sector text, the table lookup and the recording die. Lookups run on tables from
// PositionTables, and the expected orders and side come from the same roll, ship size and sector,
// so reading a wrong cell shows up as a mismatch. The die draws from a scripted source, which
// makes its faces known beforehand.
TEST(MovementStateTest, StartsZeroAndEmpty) {
  const MovementState state;
  EXPECT_EQ(state.die_roll, 0);
  EXPECT_EQ(state.orders, "");
  EXPECT_EQ(state.facing_side, 0);
}

// Blanks inside a number are skipped, so "1 1" reads as 11. "3E9" is a readable number that the
// upper bound of 17 refuses, so NearestSector never has to round a value too large for 32 bits.
TEST(MovementStateTest, SectorTextIsCheckedAndRoundedHalfToEven) {
  struct {
    const char* text;
    std::int32_t sector;  // 0: refused
  } const cases[] = {
      {"17", 17}, {"17.4", 0},  {"16.6", 17}, {"2.5", 2},  {"3.5", 4},
      {"1", 1},   {"0.9", 0},   {" 5", 5},    {"1 1", 11}, {"", 0},
      {"abc", 0}, {"1E999", 0}, {"-3", 0},    {"18", 0},   {"3E9", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sector \"") + c.text + "\"");
    const std::optional<double> sector = ReadSector(c.text);
    // Stops at a wrong acceptance or refusal; the rounding is compared only where there is a
    // number to round.
    ASSERT_EQ(sector.has_value(), c.sector != 0);
    if (sector) {
      EXPECT_EQ(NearestSector(*sector), c.sector);
    }
  }
}

TEST(MovementStateTest, LookUpReadsTheCellOfRollShipSizeAndSector) {
  const MovementTables tables = PositionTables();
  for (std::int32_t sector : {1, 2, 11, 17}) {
    SCOPED_TRACE("sector " + std::to_string(sector));
    for (const ShipSize size : {ShipSize::kLight, ShipSize::kHeavy}) {
      MovementState state;
      // Differs from the roll 6 passed below, so a lookup that used the state's own die roll would
      // find the wrong cell.
      state.die_roll = 9;
      LookUpOrders(state, tables, 6, size, sector);
      EXPECT_EQ(state.orders, PositionOrders(6, size, sector));
      EXPECT_EQ(state.facing_side, PositionSide(6, size, sector));
      // The lookup sets only the orders and the side.
      EXPECT_EQ(state.die_roll, 9);
    }
  }
}

TEST(MovementStateTest, LookUpOutsideTheTablesLeavesTheStateAlone) {
  const MovementTables tables = PositionTables();
  MovementState state;
  state.orders = "Hold course";
  // Values other than the defaults, so that a reset of the state would be noticed as well as a
  // partial write.
  state.facing_side = 4;
  const MovementState before = state;
  EXPECT_THROW(LookUpOrders(state, tables, 3, ShipSize::kLight, 18),
               std::out_of_range);
  EXPECT_THROW(LookUpOrders(state, tables, 3, ShipSize::kHeavy, 0),
               std::out_of_range);
  EXPECT_THROW(LookUpOrders(state, tables, 0, ShipSize::kLight, 5),
               std::out_of_range);
  // One comparison after all three throws covers a sector above the range, a sector below it and a
  // roll below it.
  EXPECT_EQ(state, before);
}

TEST(MovementStateTest, TheDieKeepsEveryFaceFromItsSource) {
  auto random = testing::ScriptedRandomSource::ForDice({1, 10, 4}, kDieFaces);
  MovementDie die(random);
  EXPECT_EQ(die.Roll(), 1);
  EXPECT_EQ(die.Roll(), 10);
  EXPECT_EQ(die.Roll(), 4);
  EXPECT_EQ(die.Faces(), (std::vector<int>{1, 10, 4}));
  // Each roll reseeds first, as every roll of the programs does.
  EXPECT_EQ(random.Reseeds(), 3);
}

}  // namespace
}  // namespace vantor
