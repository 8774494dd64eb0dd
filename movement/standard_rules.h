// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The Standard rules: the sector, the zone on the map board and the facts of
// the forces decide between a plain table lookup and the orders "Ah" with a
// hex side chosen from the zone.
#pragma once

#include "common/random_source.h"
#include "movement/movement_request.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"

namespace vantor {

inline constexpr char kStandardInputMessage[] =
    "You must enter a valid values into all information fields.";
inline constexpr char kNoOrdersMessage[] =
    "No movement orders are listed for this sector and ship size.";

// The whole Standard procedure on the six texts of the request: the sector,
// the zone, the Japanese ships, the distances to the reference ship and to
// the SZ or SE edge, and the US ships. The Japanese ships choose the ship
// size (fewer than 3 Light, else Heavy), which the record holds in place of
// request.ship_size; request.mission picks the side in zones 6 and 8.
//
// Answers with kStandardInputMessage (title "Data Missing") when a text is
// empty, the sector reads outside 1..17, any number overflows, or the
// Japanese ships text is not a number as a whole; and with kNoOrdersMessage
// when the sector is looked up without a threshold test and every orders
// entry for it and the chosen ship size is empty. A sector that is not a
// whole number, such as 4.5, rolls nothing and shows the state before
// again.
MovementOutcome RunStandardRules(const MovementState& before,
                                 const MovementTables& tables,
                                 const MovementRequest& request,
                                 RandomSource& random);

}  // namespace vantor
