// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The Basic rules: roll a ten-sided die, look up orders and hex side for the
// roll, the selected ship size and the sector, and show them.
#pragma once

#include <string_view>
#include <variant>

#include "common/random_source.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"

namespace vantor {

inline constexpr char kBasicSectorMessage[] =
    "You must enter a valid Battle Movement Display zone number.";

// The new state to show, or the message to show (the state stays as it was).
using BasicOutcome = std::variant<MovementState, InputMessage>;

// A sector text that is empty, reads below 1 or above 17, or whose number
// overflows draws kBasicSectorMessage. Otherwise the die is rolled until it
// shows more than 1 (a Basic roll is 2..10), and the orders are looked up
// with state.ship_size, which the Basic rules never change. An empty orders
// entry is shown as it is.
BasicOutcome RunBasicRules(const MovementState& state,
                           const MovementTables& tables,
                           std::string_view sector_text, RandomSource& random);

}  // namespace vantor
