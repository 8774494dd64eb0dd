// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The fixed gunnery thresholds: the factor at which each row of a card
// begins. They are the same on all 30 cards of a type and never come from
// the card files.
//
//   BB  6, 11, 16, 20, 26, 32, 38
//   CA  3, 6, 8, 12, 15, 20
//   CL  2, 3, 4, 6, 8, 12
//   DD  2, 4, 6, 8, 12, 15, 20, 30, 45, 60
#pragma once

#include <cstdint>
#include <span>

#include "gunnery/ship_type.h"

namespace vantor {

// The RowsFor(t) thresholds of type t; element 0 is row 1's threshold.
std::span<const std::int16_t> GunneryThresholds(ShipType t);

}  // namespace vantor
