#include "common/number_text.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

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

}  // namespace vantor
