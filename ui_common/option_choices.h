// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A group of option buttons and the choices they stand for: one table per
// kind of choice, in the order the buttons stand, so a button's id in its
// group (its place in the table) selects that entry's choice and shows that
// entry's caption. The captions are the words the history and its saved
// files use too.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace vantor {

template <class Choice>
struct OptionChoice {
  Choice choice;
  const char* caption;
};

// The choice of the button with this id (QButtonGroup::checkedId); empty
// for -1, no button checked.
template <class Choice, std::size_t N>
constexpr std::optional<Choice> ChoiceOfOption(
    const std::array<OptionChoice<Choice>, N>& options, int id) {
  if (id < 0 || id >= static_cast<int>(N)) return std::nullopt;
  return options[static_cast<std::size_t>(id)].choice;
}

// The id of the button that makes this choice; every choice has one.
template <class Choice, std::size_t N>
constexpr int OptionIndex(const std::array<OptionChoice<Choice>, N>& options,
                          Choice choice) {
  for (std::size_t i = 0; i < N; ++i) {
    if (options[i].choice == choice) return static_cast<int>(i);
  }
  return 0;
}

// The caption of the button that makes this choice.
template <class Choice, std::size_t N>
QString CaptionOf(const std::array<OptionChoice<Choice>, N>& options,
                  Choice choice) {
  const auto at = static_cast<std::size_t>(OptionIndex(options, choice));
  return QString::fromLatin1(options[at].caption);
}

}  // namespace vantor
