// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The option buttons of the gunnery window and what each one chooses
// (ui_common/option_choices.h). The window reads a choice, and the history
// writes one, only through these tables.
#pragma once

#include <array>

#include "gunnery/ship_type.h"
#include "ui_common/option_choices.h"

namespace vantor {

// optFiringShip and optTargetShip alike.
inline constexpr std::array<OptionChoice<ShipType>, kShipTypes> kShipOptions = {
    {{ShipType::kBattleship, "Battleship (BB)"},
     {ShipType::kHeavyCruiser, "Heavy Cruiser (CA)"},
     {ShipType::kLightCruiser, "Light Cruiser (CL)"},
     {ShipType::kDestroyer, "Destroyer (DD)"}}};

// optRange.
inline constexpr std::array<OptionChoice<RangeBand>, kRangeBands>
    kRangeOptions = {{{RangeBand::kShort, "Short"},
                      {RangeBand::kMedium, "Medium"},
                      {RangeBand::kLong, "Long"}}};

}  // namespace vantor
