// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/number_text.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace vantor {
namespace {

// Far more digits than a double ever needs to round correctly (767); the
// rest only matter as a sticky "something non-zero follows".
constexpr std::size_t kMaxSignificantDigits = 800;
// Exponents are saturated here while scanning; any real number this far out
// has overflowed or underflowed long before.
constexpr long long kExponentLimit = 1'000'000'000'000LL;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A number found at the start of a text: how many characters it took, and
// its value (empty on overflow).
struct Scanned {
  std::size_t length = 0;  // 0: no number here.
  std::optional<double> value;
};

std::optional<double> FromDecimalParts(bool negative, std::string digits,
                                       long long exponent) {
  // value = digits * 10^exponent
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0.0;
  digits.erase(0, first);
  std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<long long>(digits.size() - last - 1);
  digits.erase(last + 1);
  if (digits.size() > kMaxSignificantDigits) {
    const bool sticky = digits.find_first_not_of('0', kMaxSignificantDigits) !=
                        std::string::npos;
    exponent += static_cast<long long>(digits.size() - kMaxSignificantDigits);
    digits.resize(kMaxSignificantDigits);
    if (sticky) {
      digits.push_back('1');
      exponent -= 1;
    }
  }
  // The number is 0.d1d2... * 10^magnitude.
  const long long magnitude = exponent + static_cast<long long>(digits.size());
  if (magnitude > 310) return std::nullopt;
  if (magnitude < -330) return 0.0;

  // fast_float rounds exactly as the standard from_chars does, but the same
  // code runs with every compiler and C++ library. It reports no range
  // errors: overflow comes back as infinity, underflow as zero.
  std::string text = digits + "e" + std::to_string(exponent);
  double value = 0.0;
  const auto [end, error] =
      fast_float::from_chars(text.data(), text.data() + text.size(), value,
                             fast_float::chars_format::scientific);
  if (error != std::errc() || std::isinf(value)) return std::nullopt;
  if (value == 0.0) return 0.0;  // underflow reads as 0, never -0
  return negative ? -value : value;
}

Scanned ScanRadix(std::string_view text, int radix) {
  // text starts after "&H" / "&O".
  std::size_t i = 0;
  double value = 0.0;
  for (; i < text.size(); ++i) {
    const int digit = HexDigitValue(text[i]);
    if (digit < 0 || digit >= radix) break;
    value = value * radix + digit;
  }
  if (i == 0) return {};
  Scanned scanned{i + 2, value};
  if (std::isinf(value)) scanned.value.reset();
  return scanned;
}

Scanned ScanNumber(std::string_view text) {
  if (text.size() >= 2 && text[0] == '&') {
    if (text[1] == 'H' || text[1] == 'h') return ScanRadix(text.substr(2), 16);
    if (text[1] == 'O' || text[1] == 'o') return ScanRadix(text.substr(2), 8);
    return {};
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::string digits;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    digits.push_back(text[i++]);
    ++mantissa_digits;
  }
  long long exponent = 0;
  if (i < text.size() && text[i] == '.') {
    std::size_t after_point = i + 1;
    std::size_t fraction_digits = 0;
    while (after_point < text.size() && IsDigit(text[after_point])) {
      digits.push_back(text[after_point++]);
      ++fraction_digits;
    }
    if (mantissa_digits + fraction_digits > 0) {
      i = after_point;
      mantissa_digits += fraction_digits;
      exponent -= static_cast<long long>(fraction_digits);
    }
  }
  if (mantissa_digits == 0) return {};

  // An exponent counts only when at least one digit follows the letter and
  // its sign; "1e" and "1e+" read as 1.
  if (i < text.size() &&
      (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      exponent_negative = text[j] == '-';
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      long long written = 0;
      while (j < text.size() && IsDigit(text[j])) {
        if (written < kExponentLimit) written = written * 10 + (text[j] - '0');
        ++j;
      }
      exponent += exponent_negative ? -written : written;
      i = j;
    }
  }
  return {i, FromDecimalParts(negative, std::move(digits), exponent)};
}

// Nine significant digits tell every float apart.
constexpr int kFloatDigits = 9;

// A positive number as its significant decimal digits and the power of ten
// of the first one: 6502.5 is "65025" and 3. No trailing zeros.
struct Digits {
  std::string digits;
  int exponent = 0;
};

void DropTrailingZeros(Digits& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

// Multiplies a whole number held as decimal digits, least significant
// first.
void MultiplyDigits(std::vector<std::uint8_t>& digits, int factor) {
  int carry = 0;
  for (std::uint8_t& digit : digits) {
    const int product = digit * factor + carry;
    digit = static_cast<std::uint8_t>(product % 10);
    carry = product / 10;
  }
  for (; carry > 0; carry /= 10) {
    digits.push_back(static_cast<std::uint8_t>(carry % 10));
  }
}

// Every digit of a finite positive float: it is a whole significand times
// a power of two, so its decimal expansion ends (after at most 112
// significant digits). Whole-number arithmetic gives them exactly, the same
// with every C++ library and in every locale. Not std::to_chars: libc++ has
// it for floating point only since LLVM 14, on macOS only from 13.3, and
// its rounding to a precision sends halves to even, where these texts send
// them away from zero.
Digits ExactDigits(float magnitude) {
  int binary_exponent = 0;
  const float fraction = std::frexp(magnitude, &binary_exponent);
  // magnitude = significand * 2^power; 24 bits hold every float's
  // significand, subnormal ones too.
  constexpr int kSignificandBits = std::numeric_limits<float>::digits;
  auto significand =
      static_cast<std::uint32_t>(std::ldexp(fraction, kSignificandBits));
  const int power = binary_exponent - kSignificandBits;
  std::vector<std::uint8_t> whole;
  for (; significand > 0; significand /= 10) {
    whole.push_back(static_cast<std::uint8_t>(significand % 10));
  }
  // significand * 2^-k is significand * 5^k / 10^k.
  for (int i = 0; i < std::abs(power); ++i) {
    MultiplyDigits(whole, power > 0 ? 2 : 5);
  }
  Digits d;
  d.digits.assign(whole.rbegin(), whole.rend());
  for (char& digit : d.digits) digit = static_cast<char>('0' + digit);
  d.exponent = static_cast<int>(whole.size()) - 1 + std::min(power, 0);
  DropTrailingZeros(d);
  return d;
}

// The exact digits rounded to `precision` significant digits, to nearest
// and halves away from zero (the first dropped digit decides).
[[gnu::cold]]
Digits Rounded(const Digits& exact, int precision) {
  const auto kept = static_cast<std::size_t>(precision);
  if (exact.digits.size() <= kept) return exact;
  Digits d{exact.digits.substr(0, kept), exact.exponent};
  if (exact.digits[kept] >= '5') {
    std::size_t i = kept;
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0) {
      // All nines: 999 rounds up to 1000.
      d.digits.front() = '1';
      ++d.exponent;
    } else {
      ++d.digits[i - 1];
    }
  }
  DropTrailingZeros(d);
  return d;
}

// The digits written out in full: "6502.5", "0.001", "1000".
[[gnu::cold]]
std::string FixedText(const Digits& d) {
  const auto count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') +
           d.digits;
  }
  if (d.exponent >= count - 1) {
    return d.digits +
           std::string(static_cast<std::size_t>(d.exponent - count + 1), '0');
  }
  const auto point = static_cast<std::size_t>(d.exponent + 1);
  return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

// The digits with a power of ten of at least two digits, as C's %e writes
// it: "1e+20", "1.5e-07".
std::string ScientificText(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  text += d.exponent < 0 ? "e-" : "e+";
  const std::string power = std::to_string(std::abs(d.exponent));
  if (power.size() < 2) text += '0';
  return text + power;
}

// Whether the strict conversion reads text back as the float magnitude.
bool ReadsBackAs(const std::string& text, float magnitude) {
  const std::optional<double> number = ToNumber(text);
  return number && std::isfinite(*number) &&
         std::fabs(*number) <= std::numeric_limits<float>::max() &&
         static_cast<float>(*number) == magnitude;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text) {
    if (!IsSeparator(c)) packed.push_back(c);
  }
  const Scanned scanned = ScanNumber(packed);
  if (scanned.length == 0) return 0.0;
  return scanned.value;
}

std::optional<double> ToNumber(std::string_view text) {
  while (!text.empty() && IsSeparator(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSeparator(text.back())) text.remove_suffix(1);
  const Scanned scanned = ScanNumber(text);
  if (scanned.length == 0 || scanned.length != text.size()) return std::nullopt;
  return scanned.value;
}

[[gnu::cold]]
std::string ShortestNumberText(float value) {
  if (!std::isfinite(value)) return "0";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  const float magnitude = std::fabs(value);
  const Digits exact = ExactDigits(magnitude);
  Digits d = Rounded(exact, kFloatDigits);
  for (int precision = 1; precision < kFloatDigits; ++precision) {
    const Digits shorter = Rounded(exact, precision);
    if (ReadsBackAs(FixedText(shorter), magnitude)) {
      d = shorter;
      break;
    }
  }
  const std::string fixed = FixedText(d);
  const std::string scientific = ScientificText(d);
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace vantor
