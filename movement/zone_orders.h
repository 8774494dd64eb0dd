// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The zone table of the Standard rules: the hex side given with the orders
// "Ah", by the zone on the map board and a die roll (zones 6 and 8 also by
// the Japanese mission).
#pragma once

#include <optional>

#include "movement/movement_choices.h"
#include "movement/movement_state.h"

namespace vantor {

inline constexpr char kAhOrders[] = "Ah";

// The side for zone (compared as a real number: 6.0 is zone 6), mission and
// roll 1..10. Empty for a zone that is not one of 1..11, which keeps the
// previous side.
std::optional<int> ZoneSide(double zone, Mission mission, int roll);

// Rolls die into state.die_roll, sets orders to "Ah" and facing_side from
// the zone table by zone (the zone text as ReadNumber reads it) and roll
// (zones 6 and 8 also by mission). A zone that is not one of 1..11 keeps the
// previous facing_side.
void AssignZoneOrders(MovementState& state, double zone, Mission mission,
                      MovementDie& die);

}  // namespace vantor
