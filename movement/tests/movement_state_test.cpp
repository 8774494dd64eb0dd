// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;

// Checks the starting state, the two readings of a sector text and the table lookup. Validation
// and conversion are tested apart because SectorOfText rounds without checking the range, so
// callers need IsValidSectorText first. The lookup tests compare the fields it must set as well as
// those it must leave alone.
TEST(MovementStateTest, StartsZeroAndEmpty) {
  const MovementState state;
  EXPECT_EQ(state.die_roll, 0);
  EXPECT_EQ(state.ship_size, 0);
  EXPECT_EQ(state.mission, 0);
  EXPECT_EQ(state.orders, "");
  EXPECT_EQ(state.facing_side, 0);
}

TEST(MovementStateTest, SectorTextChecks) {
  // The limits apply to the unrounded number, so 0.9 fails although it would round to 1.
  struct {
    const char* text;
    bool valid;
  } const cases[] = {
      {"17", true},   {"17.4", false},  {"16.6", true}, {"2.5", true},
      {"1", true},    {"0.9", false},   {" 5", true},   {"", false},
      {"abc", false}, {"1E999", false}, {"-3", false},  {"18", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sector \"") + c.text + "\"");
    EXPECT_EQ(IsValidSectorText(c.text), c.valid);
  }
}

TEST(MovementStateTest, SectorTextRoundsHalfToEven) {
  // 18 and the 0 read from letters come back unrefused. 1E999 is too large for a double, while 3E9
  // is a valid double but exceeds 2147483647, the largest 32-bit value; both give no sector.
  struct {
    const char* text;
    std::optional<std::int32_t> sector;
  } const cases[] = {
      {"17", 17},           {"16.6", 17}, {"2.5", 2},
      {"3.5", 4},           {" 5", 5},    {"1 1", 11},
      {"abc", 0},           {"18", 18},   {"1E999", std::nullopt},
      {"3E9", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sector \"") + c.text + "\"");
    EXPECT_EQ(SectorOfText(c.text), c.sector);
  }
}

TEST(MovementStateTest, LookUpReadsTheCellOfRollShipSizeAndSector) {
  const MovementTables tables = PositionTables();
  for (std::int32_t sector : {1, 2, 11, 17}) {
    SCOPED_TRACE("sector " + std::to_string(sector));
    for (int size : {0, 1}) {
      MovementState state;
      state.ship_size = size;
      // The stored roll of 9 differs from the 6 passed below, so the test fails if the lookup uses
      // the field instead of its argument.
      state.die_roll = 9;
      state.mission = 1;
      LookUpOrders(state, tables, 6, sector);
      EXPECT_EQ(state.orders, PositionOrders(6, size, sector));
      EXPECT_EQ(state.facing_side, PositionSide(6, size, sector));
      // The lookup sets only the orders and the side.
      EXPECT_EQ(state.die_roll, 9);
      EXPECT_EQ(state.ship_size, size);
      EXPECT_EQ(state.mission, 1);
    }
  }
}

TEST(MovementStateTest, LookUpOutsideTheTablesLeavesTheStateAlone) {
  const MovementTables tables = PositionTables();
  MovementState state;
  state.orders = "Hold course";
  state.facing_side = 4;
  const MovementState before = state;
  EXPECT_THROW(LookUpOrders(state, tables, 3, 18), std::out_of_range);
  EXPECT_THROW(LookUpOrders(state, tables, 3, 0), std::out_of_range);
  EXPECT_THROW(LookUpOrders(state, tables, 0, 5), std::out_of_range);
  // One comparison covers all three calls: a change made by any of them would still be visible
  // here.
  EXPECT_EQ(state, before);
}

}  // namespace
}  // namespace vantor
