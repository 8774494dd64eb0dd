// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The records' own helpers: a choice by the name its JSON gives it, and a
// whole number read from JSON. Only the records' .cpp files include this.
#pragma once

#include <QJsonValue>
#include <array>
#include <optional>
#include <utility>

namespace vantor::records {

template <typename Choice, std::size_t N>
using ChoiceNames = std::array<std::pair<Choice, const char*>, N>;

template <typename Choice, std::size_t N>
const char* NameOf(Choice choice, const ChoiceNames<Choice, N>& names) {
  for (const auto& [c, name] : names) {
    if (c == choice) return name;
  }
  return "";
}

// The choice the value names exactly, or nothing.
template <typename Choice, std::size_t N>
std::optional<Choice> ChoiceNamed(const QJsonValue& value,
                                  const ChoiceNames<Choice, N>& names) {
  for (const auto& [choice, name] : names) {
    if (value.toString() == QLatin1String(name)) return choice;
  }
  return std::nullopt;
}

// A JSON number that is a whole int, or nothing.
inline std::optional<int> WholeNumberOf(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  const int whole = value.toInt();
  if (static_cast<double>(whole) != number) return std::nullopt;
  return whole;
}

}  // namespace vantor::records
