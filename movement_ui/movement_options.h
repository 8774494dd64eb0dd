// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The results window's option buttons and the choices they stand for. Each
// group's buttons stand in the order of its table: option i of a group
// selects entry i's choice and shows entry i's caption. This is the one
// place where a button's index becomes a choice, and a choice becomes the
// caption the history shows for it.
#pragma once

#include <QString>
#include <cstddef>

#include "movement/movement_choices.h"

namespace vantor {

template <typename Choice>
struct ChoiceOption {
  Choice choice;
  const char* caption;
};

inline constexpr ChoiceOption<RulesSet> kRulesOptions[] = {
    {RulesSet::kBasic, "Basic"}, {RulesSet::kStandard, "Standard"}};
inline constexpr ChoiceOption<ShipSize> kShipSizeOptions[] = {
    {ShipSize::kLight, "Light"}, {ShipSize::kHeavy, "Heavy"}};
inline constexpr ChoiceOption<Mission> kMissionOptions[] = {
    {Mission::kBombardment, "Bombardment"},
    {Mission::kAttackTransports, "Attack Trnspts"}};

// The index of the option that stands for choice; every choice has one.
template <typename Choice, std::size_t N>
constexpr int OptionIndex(const ChoiceOption<Choice> (&options)[N],
                          Choice choice) {
  for (std::size_t i = 0; i < N; ++i) {
    if (options[i].choice == choice) return static_cast<int>(i);
  }
  return 0;
}

template <typename Choice, std::size_t N>
QString OptionCaption(const ChoiceOption<Choice> (&options)[N], Choice choice) {
  return QString::fromLatin1(options[OptionIndex(options, choice)].caption);
}

}  // namespace vantor
