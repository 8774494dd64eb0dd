// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// RoundHalfEven on any double: the result is the nearest integer with ties
// to even, or nothing when that integer does not fit the type (or x is NaN).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "common/round_half_even.h"
#include "fuzz/check.h"

using vantor::fuzz::Check;

namespace {

template <class Int>
void CheckRounding(double x) {
  const auto rounded = vantor::RoundHalfEven<Int>(x);
  if (std::isnan(x)) {
    Check(!rounded);
    return;
  }
  const double nearest = std::nearbyint(x);  // ties to even by default
  const bool fits =
      nearest >= static_cast<double>(std::numeric_limits<Int>::min()) &&
      nearest <= static_cast<double>(std::numeric_limits<Int>::max());
  Check(rounded.has_value() == fits);
  if (rounded) Check(static_cast<double>(*rounded) == nearest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < sizeof(double)) return 0;
  double x;
  std::memcpy(&x, data, sizeof x);
  CheckRounding<std::int16_t>(x);
  CheckRounding<std::int32_t>(x);
  return 0;
}
