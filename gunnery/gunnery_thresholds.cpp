// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/gunnery_thresholds.h"

#include <array>

namespace vantor {
namespace {

// Keeps the thresholds in one constant array per ship type and hands them out as spans. The arrays
// have static storage, so a returned span never dangles. Lengths differ, from 6 to 10, so callers
// must bound their index.
constexpr std::array<std::int16_t, 7> kBattleship = {6, 11, 16, 20, 26, 32, 38};
constexpr std::array<std::int16_t, 6> kHeavyCruiser = {3, 6, 8, 12, 15, 20};
constexpr std::array<std::int16_t, 6> kLightCruiser = {2, 3, 4, 6, 8, 12};
constexpr std::array<std::int16_t, 10> kDestroyer = {2,  4,  6,  8,  12,
                                                     15, 20, 30, 45, 60};

}  // namespace

std::span<const std::int16_t> GunneryThresholds(ShipType t) {
  switch (t) {
    case ShipType::kBattleship:
      return kBattleship;
    case ShipType::kHeavyCruiser:
      return kHeavyCruiser;
    case ShipType::kLightCruiser:
      return kLightCruiser;
    case ShipType::kDestroyer:
      return kDestroyer;
  }
  // A value outside the enumerators gets the destroyer row.
  return kDestroyer;
}

}  // namespace vantor
