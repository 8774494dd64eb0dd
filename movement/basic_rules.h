// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The Basic rules: roll a ten-sided die, look up orders and hex side for the
// roll, the chosen ship size and the sector, and show them.
#pragma once

#include "common/random_source.h"
#include "movement/movement_request.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"

namespace vantor {

inline constexpr char kBasicSectorMessage[] =
    "You must enter a valid Battle Movement Display zone number.";

// Reads request.texts.sector alone. A sector text that is empty, reads
// below 1 or above 17, or whose number overflows draws kBasicSectorMessage.
// Otherwise the die is rolled until it shows more than 1 (a Basic roll is
// 2..10), and the orders are looked up with request.ship_size, which the
// Basic rules never change. An empty orders entry is shown as it is. The
// Basic rules set every field of the result, so the state before shows in
// none of it.
MovementOutcome RunBasicRules(const MovementState& before,
                              const MovementTables& tables,
                              const MovementRequest& request,
                              RandomSource& random);

}  // namespace vantor
