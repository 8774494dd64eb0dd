// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The option buttons of the gunnery window and what each one chooses: one
// table per kind of choice, in the order the buttons stand, so a button's
// id in its group is its place in the table. The window reads a choice, and
// the history writes one, only through these tables; the captions are the
// words the history and its saved files use too.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "gunnery/ship_type.h"

namespace vantor {

template <class Choice>
struct OptionChoice {
  Choice choice;
  const char* caption;
};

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

// The choice of the button with this id (QButtonGroup::checkedId); empty
// for -1, no button checked.
template <class Choice, std::size_t N>
std::optional<Choice> ChoiceOfOption(
    const std::array<OptionChoice<Choice>, N>& options, int id) {
  if (id < 0 || id >= static_cast<int>(N)) return std::nullopt;
  return options[static_cast<std::size_t>(id)].choice;
}

// The caption of the button that makes this choice.
template <class Choice, std::size_t N>
QString CaptionOf(const std::array<OptionChoice<Choice>, N>& options,
                  Choice choice) {
  for (const OptionChoice<Choice>& option : options) {
    if (option.choice == choice) return QString::fromLatin1(option.caption);
  }
  return {};
}

}  // namespace vantor
