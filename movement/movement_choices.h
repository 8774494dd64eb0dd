// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The player's three choices, named as the game names them: the rules set,
// the size of the Japanese ships and the Japanese mission. The rules take
// these types and nothing else for them; the window maps its option buttons
// to them once.
#pragma once

namespace vantor {

enum class RulesSet { kBasic, kStandard };

// The movement tables hold Light entries before Heavy ones.
enum class ShipSize { kLight, kHeavy };

// The game writes the second one "Attack Trnspts".
enum class Mission { kBombardment, kAttackTransports };

inline constexpr ShipSize kShipSizesInTableOrder[] = {ShipSize::kLight,
                                                      ShipSize::kHeavy};

// Whether the rules set reads the zone and the forces information; the
// Basic rules read only the sector.
constexpr bool ReadsForcesInformation(RulesSet rules) {
  return rules == RulesSet::kStandard;
}

}  // namespace vantor
