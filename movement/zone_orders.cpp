// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/zone_orders.h"

#include <array>

#include "movement/movement_tables.h"

namespace vantor {
namespace {

// Sides by die roll 1..10.
using RollSides = std::array<int, kDieFaces>;

struct ZoneOrders {
  RollSides bombardment;
  RollSides attack_transports;
};

constexpr RollSides kAllTwo = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// Zones 1..11. Only zones 6 and 8 differ by mission.
constexpr std::array<ZoneOrders, 11> kZoneOrdersTable = {{
    {{3, 3, 3, 3, 2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 2, 2, 2, 2, 2, 2}},
    {{1, 1, 1, 1, 2, 2, 3, 3, 4, 4}, {1, 1, 1, 1, 2, 2, 3, 3, 4, 4}},
    {{1, 3, 3, 2, 2, 2, 2, 2, 2, 2}, {1, 3, 3, 2, 2, 2, 2, 2, 2, 2}},
    {{2, 2, 2, 3, 4, 4, 4, 4, 4, 4}, {2, 2, 2, 3, 4, 4, 4, 4, 4, 4}},
    {{3, 3, 3, 3, 3, 3, 3, 2, 2, 2}, {3, 3, 3, 3, 3, 3, 3, 2, 2, 2}},
    {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, kAllTwo},
    {{1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2}},
    {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}},
    {kAllTwo, kAllTwo},
    {kAllTwo, kAllTwo},
    {kAllTwo, kAllTwo},
}};

}  // namespace

std::optional<int> ZoneSide(double zone, Mission mission, int roll) {
  for (std::size_t row = 0; row < kZoneOrdersTable.size(); ++row) {
    if (zone != static_cast<double>(row + 1)) continue;
    const ZoneOrders& orders = kZoneOrdersTable[row];
    const RollSides& sides = mission == Mission::kAttackTransports
                                 ? orders.attack_transports
                                 : orders.bombardment;
    return sides.at(static_cast<std::size_t>(roll - 1));
  }
  return std::nullopt;
}

void AssignZoneOrders(MovementState& state, double zone, Mission mission,
                      MovementDie& die) {
  // The new roll replaces the roll of the threshold test and is the one
  // shown.
  state.die_roll = die.Roll();
  state.orders = kAhOrders;
  if (const auto side = ZoneSide(zone, mission, state.die_roll)) {
    state.facing_side = *side;
  }
}

}  // namespace vantor
