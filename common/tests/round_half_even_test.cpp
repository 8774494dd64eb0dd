// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/round_half_even.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace vantor {
namespace {

// Checks rounding to the nearest integer with ties going to the even neighbour, and the empty
// result for anything the target type cannot hold. The first test uses values that fit both
// widths, so the 16-bit and 32-bit versions must agree; the second goes to the edges of each type.
TEST(RoundHalfEvenTest, TiesGoToTheEvenNeighbour) {
  struct {
    double x;
    int expected;
  } cases[] = {{2.5, 2}, {3.5, 4},    {-0.5, 0},   {-1.5, -2}, {0.5, 0},
               {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-2.5, -2}, {16.6, 17},
               {7.0, 7}, {-7.0, -7},  {0.0, 0},    {-0.49, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(RoundHalfEven<std::int16_t>(c.x), c.expected);
    EXPECT_EQ(RoundHalfEven<std::int32_t>(c.x), c.expected);
  }
}

TEST(RoundHalfEvenTest, RefusesWhatDoesNotFitTheType) {
  EXPECT_EQ(RoundHalfEven<std::int16_t>(32767.4), 32767);
  EXPECT_EQ(RoundHalfEven<std::int16_t>(32767.5), std::nullopt);
  // The range applies to the rounded value: -32768.5 ties to the even -32768 and fits, while
  // 32767.5 ties to 32768 and does not.
  EXPECT_EQ(RoundHalfEven<std::int16_t>(-32768.5), -32768);
  EXPECT_EQ(RoundHalfEven<std::int16_t>(-32769.0), std::nullopt);
  EXPECT_EQ(RoundHalfEven<std::int16_t>(40000), std::nullopt);
  EXPECT_EQ(RoundHalfEven<std::int32_t>(40000), 40000);
  EXPECT_EQ(RoundHalfEven<std::int32_t>(2147483647.5), std::nullopt);
  EXPECT_EQ(RoundHalfEven<std::int32_t>(1e300), std::nullopt);
  EXPECT_EQ(
      RoundHalfEven<std::int32_t>(std::numeric_limits<double>::infinity()),
      std::nullopt);
  EXPECT_EQ(RoundHalfEven<std::int32_t>(std::nan("")), std::nullopt);
}

}  // namespace
}  // namespace vantor
