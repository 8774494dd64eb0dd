// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/ship_type.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vantor {
namespace {

// Range checks for the small integer indices, and the row count of each ship type. The throwing
// checks all go through CheckIndex, whose bounds are both inclusive.
constexpr std::array<int, kShipTypes> kRows = {7, 6, 6, 10};

}  // namespace

bool IsShipType(int t) { return t >= 0 && t < kShipTypes; }

bool IsRangeBand(int r) { return r >= 0 && r < kRangeBands; }

void CheckIndex(int value, int low, int high, const char* what) {
  if (value < low || value > high) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(value) +
                            " is outside " + std::to_string(low) + ".." +
                            std::to_string(high));
  }
}

void CheckShipType(int t, const char* what) {
  // Types count from 0, so the highest one allowed is 4 - 1 = 3.
  CheckIndex(t, 0, kShipTypes - 1, what);
}

void CheckRangeBand(int r) { CheckIndex(r, 0, kRangeBands - 1, "range band"); }

int RowsFor(ShipType t) {
  CheckShipType(t);
  // operator[] does not check its index, so the check must come first.
  return kRows[t];
}

}  // namespace vantor
