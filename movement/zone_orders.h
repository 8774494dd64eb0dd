// The zone table of the Standard rules: the hex side given with the orders
// "Ah", by the zone on the map board and a die roll (zones 6 and 8 also by
// the mission).
#pragma once

#include <cstdint>
#include <optional>

#include "common/random_source.h"
#include "movement/movement_state.h"

namespace vantor {

// The side for zone (compared as a real number: 6.0 is zone 6), mission
// (1 Attack Trnspts, any other value Bombardment) and roll 1..10. Empty for
// a zone that is not one of 1..11, which keeps the previous side.
std::optional<std::int16_t> ZoneSide(double zone, std::int16_t mission,
                                     int roll);

// Rolls a new die into DieRoll, sets Orders to "Ah" and FacingSide from the
// zone table by zone (the zone text as ReadNumber reads it) and roll (zones 6
// and 8 also by Mission). A zone that is not one of 1..11 keeps the previous
// FacingSide.
void AssignZoneOrders(MovementState& state, double zone, RandomSource& random);

}  // namespace vantor
