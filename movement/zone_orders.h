// The zone table of the Standard rules: the hex side given with the orders
// "Ah", by the zone on the map board and a die roll (zones 6 and 8 also by
// the mission).
#pragma once

#include <cstdint>
#include <optional>

namespace vantor {

// The side for zone (compared as a real number: 6.0 is zone 6), mission
// (1 Attack Trnspts, any other value Bombardment) and roll 1..10. Empty for
// a zone that is not one of 1..11, which keeps the previous side.
std::optional<std::int16_t> ZoneSide(double zone, std::int16_t mission,
                                     int roll);

}  // namespace vantor
