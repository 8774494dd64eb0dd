// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What a fuzz target asserts: a failed check aborts, which the fuzzer
// reports as a crash with the input that caused it, in any build type.
#pragma once

#include <cstdlib>

namespace vantor::fuzz {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace vantor::fuzz
