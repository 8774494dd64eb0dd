#include "common/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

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
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace vantor
