// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// ReadNumber and ToNumber on any text: never NaN or infinity, the strict
// conversion agrees with the lenient one whenever it accepts, and the
// desktop's locale changes nothing.
#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "common/number_text.h"
#include "fuzz/check.h"

using vantor::fuzz::Check;

namespace {

locale_t german = nullptr;

struct Readings {
  std::optional<double> lenient;
  std::optional<double> strict;
};

Readings Read(std::string_view text) {
  return {vantor::ReadNumber(text), vantor::ToNumber(text)};
}

bool Same(std::optional<double> a, std::optional<double> b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || *a == *b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Readings plain = Read(text);

  Check(!plain.lenient || std::isfinite(*plain.lenient));
  Check(!plain.strict || std::isfinite(*plain.strict));
  if (plain.strict) Check(Same(plain.lenient, plain.strict));

  if (german != nullptr) {
    uselocale(german);
    const Readings local = Read(text);
    uselocale(LC_GLOBAL_LOCALE);
    Check(Same(plain.lenient, local.lenient));
    Check(Same(plain.strict, local.strict));
  }
  return 0;
}
