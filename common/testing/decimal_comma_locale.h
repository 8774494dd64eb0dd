// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// For tests of text that must read and write numbers with a point whatever
// the C library's locale: switches the whole program to a German locale,
// whose decimal point is a comma, and back.
#pragma once

#include "common/testing/test_only.h"

#include <clocale>
#include <string>

namespace vantor::testing {

// The locale's name differs between Linux and Windows.
inline constexpr char kDecimalCommaLocales[] =
    "de_DE.UTF-8 or German_Germany.1252";

// Switches to a German locale; false (and the locale unchanged) when there
// is none.
inline bool UseDecimalCommaLocale() {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"}) {
    if (std::setlocale(LC_ALL, name) != nullptr &&
        std::string(std::localeconv()->decimal_point) == ",") {
      return true;
    }
  }
  std::setlocale(LC_ALL, before.c_str());
  return false;
}

}  // namespace vantor::testing
