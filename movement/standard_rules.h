// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The Standard rules: the sector, the zone on the map board and the facts of
// the forces decide between a plain table lookup and the orders "Ah" with a
// hex side chosen from the zone.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "common/random_source.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"

namespace vantor {

inline constexpr char kStandardInputMessage[] =
    "You must enter a valid values into all information fields.";
inline constexpr char kNoOrdersMessage[] =
    "No movement orders are listed for this sector and ship size.";
inline constexpr char kAhOrders[] = "Ah";

// The texts of txtSector, txtZone, txtJapShips, txtDistRef, txtDistZone and
// txtUSShips as the player typed them.
struct StandardInputs {
  std::string sector, zone, jap_ships, dist_ref, dist_zone, us_ships;
};

// The state to show and the ship size the rules selected from the number of
// Japanese ships (also state.ship_size); the window shows that optShip
// option selected. A sector that is not a whole number, such as 4.5, gives
// the previous state (with only ship_size updated) to show again.
struct StandardResult {
  MovementState state;
  int selected_ship_size;
};
using StandardOutcome = std::variant<StandardResult, InputMessage>;

// The whole Standard procedure. Answers with kStandardInputMessage (title
// "Data Missing") when a text is empty, the sector reads outside 1..17, any
// number overflows, or the Japanese ships text is not a number; and with
// kNoOrdersMessage when the sector is looked up without a threshold test and
// every orders entry for it and the selected ship size is empty. A message
// leaves everything as it was, the ship size included.
StandardOutcome RunStandardRules(const MovementState& state,
                                 const MovementTables& tables,
                                 const StandardInputs& inputs,
                                 RandomSource& random);

}  // namespace vantor
