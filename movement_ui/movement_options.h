// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The results window's option buttons and the choices they stand for
// (ui_common/option_choices.h): the one place where a button's index
// becomes a choice, and a choice becomes the caption the history shows.
#pragma once

#include <array>

#include "movement/movement_choices.h"
#include "ui_common/option_choices.h"

namespace vantor {

inline constexpr std::array<OptionChoice<RulesSet>, 2> kRulesOptions = {
    {{RulesSet::kBasic, "Basic"}, {RulesSet::kStandard, "Standard"}}};
inline constexpr std::array<OptionChoice<ShipSize>, 2> kShipSizeOptions = {
    {{ShipSize::kLight, "Light"}, {ShipSize::kHeavy, "Heavy"}}};
inline constexpr std::array<OptionChoice<Mission>, 2> kMissionOptions = {
    {{Mission::kBombardment, "Bombardment"},
     {Mission::kAttackTransports, "Attack Trnspts"}}};

}  // namespace vantor
