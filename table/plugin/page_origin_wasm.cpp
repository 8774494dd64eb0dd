// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <emscripten/val.h>

#include <string>

#include "table/plugin/page_origin.h"

namespace vantor {

bool ServedOverHttps() {
  return emscripten::val::global("location")["protocol"].as<std::string>() ==
         "https:";
}

}  // namespace vantor
