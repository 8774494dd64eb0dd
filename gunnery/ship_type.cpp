// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/ship_type.h"

#include <stdexcept>
#include <string>

namespace vantor {
namespace {

// Both tables are read through Index(t), so their entries must keep the ShipType order BB, CA, CL,
// DD; a destroyer reads entry 3 and gets 10 rows.
constexpr std::array<int, kShipTypes> kRows = {7, 6, 6, 10};
constexpr std::array<const char*, kShipTypes> kAbbreviations = {"BB", "CA",
                                                                "CL", "DD"};

}  // namespace

void CheckIndex(int value, int low, int high, const char* what) {
  // Both ends are allowed: for 0..28, 28 passes and 29 throws "<what> 29 is outside 0..28".
  if (value < low || value > high) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(value) +
                            " is outside " + std::to_string(low) + ".." +
                            std::to_string(high));
  }
}

const char* Abbreviation(ShipType t) { return kAbbreviations[Index(t)]; }

int RowsFor(ShipType t) { return kRows[Index(t)]; }

}  // namespace vantor
