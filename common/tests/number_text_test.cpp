// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <version>

#include "common/testing/decimal_comma_locale.h"

namespace vantor {
namespace {

struct Case {
  std::string text;
  std::optional<double> expected;  // empty: overflow / refused
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  // Keeps CTest's test names short for the long cases.
  if (c.text.size() > 24) return out << '"' << c.text.substr(0, 20) << "...\"";
  return out << '"' << c.text << '"';
}

class ReadNumberTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReadNumberTest, ReadsTheLongestLeadingNumber) {
  const Case& c = GetParam();
  const std::optional<double> got = ReadNumber(c.text);
  ASSERT_EQ(got.has_value(), c.expected.has_value());
  if (got) {
    EXPECT_DOUBLE_EQ(*got, *c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lenient, ReadNumberTest,
    ::testing::Values(
        Case{"12abc", 12}, Case{"abc", 0}, Case{"1 7", 17}, Case{"- 5", -5},
        Case{".5", 0.5}, Case{"1e3", 1000}, Case{"1D2", 100},
        Case{"1d-2", 0.01}, Case{"1e", 1}, Case{"1e+", 1}, Case{"1.2.3", 1.2},
        Case{"1,5", 1}, Case{"&HFF", 255}, Case{"&hff", 255}, Case{"&O17", 15},
        Case{"&o8", 0}, Case{"&H", 0}, Case{"+", 0}, Case{"", 0},
        Case{" \t\n 42 \n", 42}, Case{"12.", 12}, Case{"-.25", -0.25},
        Case{".", 0}, Case{"1E-999", 0}, Case{"1E999", std::nullopt},
        Case{"-1E999", std::nullopt}, Case{"1E308", 1e308}, Case{"2.5", 2.5},
        Case{"16.6", 16.6}, Case{"0.000000000000000000000000000001e30", 1},
        Case{"1e99999999999999999999999", std::nullopt},
        Case{"1e-99999999999999999999999", 0},
        Case{"&H1" + std::string(256, '0'), std::nullopt}));

class ToNumberTest : public ::testing::TestWithParam<Case> {};

TEST_P(ToNumberTest, AcceptsOnlyOneWholeNumber) {
  const Case& c = GetParam();
  const std::optional<double> got = ToNumber(c.text);
  ASSERT_EQ(got.has_value(), c.expected.has_value());
  if (got) {
    EXPECT_DOUBLE_EQ(*got, *c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strict, ToNumberTest,
    ::testing::Values(Case{"12.", 12}, Case{".5", 0.5}, Case{"-3", -3},
                      Case{"1E2", 100}, Case{" 7 ", 7}, Case{"\t8\n", 8},
                      Case{"&HFF", 255}, Case{"1D1", 10}, Case{"00", 0},
                      Case{"inf", std::nullopt}, Case{"nan", std::nullopt},
                      Case{"0x10", std::nullopt}, Case{"1,000", std::nullopt},
                      Case{"12x", std::nullopt}, Case{"", std::nullopt},
                      Case{" ", std::nullopt}, Case{"1 7", std::nullopt},
                      Case{"abc", std::nullopt}, Case{"1e", std::nullopt},
                      Case{"+", std::nullopt}, Case{".", std::nullopt},
                      Case{"1E999", std::nullopt}, Case{"&H", std::nullopt}));

// Whatever the strict conversion accepts, the lenient one reads the same.
TEST(NumberTextTest, StrictAndLenientAgree) {
  for (const char* text :
       {"12.", ".5", "-3", "1E2", " 7 ", "&O17", "2.5e-3", "+4", "1D-1"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(ToNumber(text).has_value());
    EXPECT_EQ(ToNumber(text), ReadNumber(text));
  }
}

// The programs run under the desktop's locale; a decimal-comma locale must
// not change how "11.5" reads.
TEST(NumberTextTest, IgnoresTheDesktopLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!testing::UseDecimalCommaLocale()) {
    GTEST_SKIP() << "no decimal-comma locale (" << testing::kDecimalCommaLocales
                 << ") is available";
  }
  EXPECT_EQ(ReadNumber("11.5"), 11.5);
  EXPECT_EQ(ToNumber("11.5"), 11.5);
  EXPECT_EQ(ReadNumber("11,5"), 11);
  EXPECT_FALSE(ToNumber("11,5").has_value());
  EXPECT_EQ(ShortestNumberText(11.5f), "11.5");
  std::setlocale(LC_ALL, before.c_str());
}

// What the strict conversion reads a written float back as: empty unless
// it is a number within the float range.
std::optional<float> ReadBackAsFloat(const std::string& text) {
  const std::optional<double> number = ToNumber(text);
  if (!number || !std::isfinite(*number) ||
      std::fabs(*number) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(*number);
}

TEST(ShortestNumberTextTest, WritesTheFewestDigitsInTheShorterForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1000, "1000"},
      {6502.5f, "6502.5"},
      {-15, "-15"},
      {0.1f, "0.1"},
      {1e20f, "1e+20"},
      {100000, "1e+05"},
      {123456, "123456"},
      {1000000, "1e+06"},
      {123456.7f, "123456.7"},
      {0.001f, "0.001"},
      {0.0001f, "1e-04"},
      {1.5e-7f, "1.5e-07"},
      {0, "0"},
      {-0.0f, "-0"},
      // Equally long either way: written out in full.
      {10000, "10000"},
      // The float nearest 1/3 is 0.333333343...: eight digits tell it apart.
      {1.0f / 3, "0.33333334"},
      // 123456792 as a float: its ninth digit is no significant one.
      {123456789.f, "123456790"},
      // Exactly halfway at eight digits, and both neighbours read back as
      // it: the half goes away from zero.
      {1048576.25f, "1048576.3"},
      {-1048576.25f, "-1048576.3"},
      // The smallest floats.
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::min(), "1.1754944e-38"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortestNumberText(c.value), c.text);
    EXPECT_EQ(ReadBackAsFloat(c.text), c.value);
  }
  // The largest float's eight digits read back as a number beyond it, so
  // it takes nine, which lie just beyond it too.
  constexpr float kLargest = std::numeric_limits<float>::max();
  EXPECT_EQ(ShortestNumberText(kLargest), "3.40282347e+38");
  EXPECT_EQ(ShortestNumberText(-kLargest), "-3.40282347e+38");
  EXPECT_FALSE(ReadBackAsFloat("3.4028235e+38"));
}

TEST(ShortestNumberTextTest, WhatNoTextReadsBackAsIsWrittenAsZero) {
  for (float value : {std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ShortestNumberText(value), "0");
  }
}

// Every float of a window's place on a screen, and any other float, reads
// back as itself, in as few characters as the C++ library's own shortest
// form where it has one (where two texts of that length read back the same,
// either will do).
TEST(ShortestNumberTextTest, EveryFloatReadsBackAsItselfInFewestCharacters) {
  std::mt19937 bits(20240611);
  std::uniform_int_distribution<std::uint32_t> any;
  std::uniform_real_distribution<float> on_screen(-491505.f, 491505.f);
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    float value = 0;
    if (i % 2 == 0) {
      value = on_screen(bits);
    } else {
      const std::uint32_t pattern = any(bits);
      std::memcpy(&value, &pattern, sizeof value);
    }
    // The strict reader refuses what lies beyond the largest float as a
    // double, so the very largest floats have no text that reads back.
    if (!std::isfinite(value) || std::fabs(value) > 1e38f) continue;
    if (i % 4 == 0) value = std::round(value * 2) / 2;  // halves
    const std::string text = ShortestNumberText(value);
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadBackAsFloat(text), value);
#if defined(__cpp_lib_to_chars)
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    EXPECT_EQ(static_cast<std::ptrdiff_t>(text.size()), end - buffer.data())
        << std::string(buffer.data(), end);
#endif
    ++checked;
  }
  EXPECT_GT(checked, 15000);
}

}  // namespace
}  // namespace vantor
