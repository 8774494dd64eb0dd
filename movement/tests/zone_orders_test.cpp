// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/zone_orders.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/testing/scripted_random_source.h"

namespace vantor {
namespace {

using testing::ScriptedRandomSource;

// The zone table row by row: rolls first..last give side, for one mission
// or (empty) for both.
struct ZoneRow {
  int zone;
  std::optional<Mission> mission;
  // Both ends of the roll range are inclusive, so 1, 4 stands for four rolls.
  int first, last, side;
};
constexpr std::nullopt_t kAnyMission = std::nullopt;
constexpr Mission kBombarding = Mission::kBombardment;
constexpr Mission kAttacking = Mission::kAttackTransports;
constexpr ZoneRow kZoneRows[] = {
    {1, kAnyMission, 1, 4, 3},   {1, kAnyMission, 5, 10, 2},
    {2, kAnyMission, 1, 4, 1},   {2, kAnyMission, 5, 6, 2},
    {2, kAnyMission, 7, 8, 3},   {2, kAnyMission, 9, 10, 4},
    {3, kAnyMission, 1, 1, 1},   {3, kAnyMission, 2, 3, 3},
    {3, kAnyMission, 4, 10, 2},  {4, kAnyMission, 1, 3, 2},
    {4, kAnyMission, 4, 4, 3},   {4, kAnyMission, 5, 10, 4},
    {5, kAnyMission, 1, 7, 3},   {5, kAnyMission, 8, 10, 2},
    {6, kBombarding, 1, 10, 4},  {6, kAttacking, 1, 10, 2},
    {7, kAnyMission, 1, 2, 1},   {7, kAnyMission, 3, 10, 2},
    {8, kBombarding, 1, 10, 3},  {8, kAttacking, 1, 5, 3},
    {8, kAttacking, 6, 10, 2},   {9, kAnyMission, 1, 10, 2},
    {10, kAnyMission, 1, 10, 2}, {11, kAnyMission, 1, 10, 2},
};

// Expands the ranges into single cells and runs AssignZoneOrders on a fresh state and die for
// each, so no result can leak into the next.
TEST(ZoneOrdersTest, EveryRowOfTheZoneTable) {
  int cells = 0;
  for (const ZoneRow& row : kZoneRows) {
    for (const Mission mission : {kBombarding, kAttacking}) {
      // A row without a mission passes for both: zone 1's rolls 1 to 4 make eight cells, while
      // zone 8's attack rolls 6 to 10 make five.
      if (row.mission && *row.mission != mission) continue;
      for (int roll = row.first; roll <= row.last; ++roll) {
        SCOPED_TRACE("zone " + std::to_string(row.zone) + " mission " +
                     std::to_string(static_cast<int>(mission)) + " roll " +
                     std::to_string(roll));
        MovementState state;
        // No row gives side 5, so a call that left the side untouched would fail the check below.
        state.facing_side = 5;
        state.orders = "Hold course";
        auto random = ScriptedRandomSource::ForDice({roll}, 10);
        MovementDie die(random);
        AssignZoneOrders(state, row.zone, mission, die);
        EXPECT_EQ(state.die_roll, roll);
        EXPECT_EQ(state.orders, "Ah");
        EXPECT_EQ(state.facing_side, row.side);
        // Exactly one roll may be taken per call; a second would make this list longer.
        EXPECT_EQ(die.Faces(), std::vector<int>{roll});
        ++cells;
      }
    }
  }
  // Eleven zones, two missions, ten rolls: the rows cover every cell once.
  EXPECT_EQ(cells, 11 * 2 * 10);
}

// The zone must equal a whole number from 1 to 11 exactly; nothing is rounded or cut to fit.
TEST(ZoneOrdersTest, ZonesAreComparedAsRealNumbers) {
  struct {
    double zone;
    int side;  // -1: keeps the previous side
  } const cases[] = {{6.0, 4},  {9, 2},      {11, 2},  {12, -1},   {0, -1},
                     {6.5, -1}, {5.999, -1}, {-1, -1}, {1e300, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("zone " + std::to_string(c.zone));
    MovementState state;
    state.facing_side = 5;
    auto random = ScriptedRandomSource::ForDice({3}, 10);
    MovementDie die(random);
    AssignZoneOrders(state, c.zone, Mission::kBombardment, die);
    // The roll and the orders are set even when the zone is unknown; only the side depends on
    // finding a row.
    EXPECT_EQ(state.die_roll, 3);
    EXPECT_EQ(state.orders, "Ah");
    // The marker -1 stands for the starting side 5, which an unlisted zone must leave alone.
    EXPECT_EQ(state.facing_side, c.side == -1 ? 5 : c.side);
  }
}

}  // namespace
}  // namespace vantor
