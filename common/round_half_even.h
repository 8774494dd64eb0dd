// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// RoundHalfEven: the nearest integer, a tie going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -0.5 -> 0), into the integer type the value is stored
// in. A result that does not fit that type, and NaN, give an empty optional
// rather than a wrapped number.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace vantor {

template <class Int>
std::optional<Int> RoundHalfEven(double x) {
  if (std::isnan(x)) return std::nullopt;
  // nearbyint rounds with the current mode; the default mode is ties-to-even,
  // but compute it by hand so nothing outside can change the answer.
  double whole = std::floor(x);
  const double fraction = x - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
    whole += 1.0;
  }
  if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(whole);
}

}  // namespace vantor
