// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A program on a computer connects wherever its player says.
#include "table/plugin/page_origin.h"

namespace vantor {

bool ServedOverHttps() { return false; }

}  // namespace vantor
