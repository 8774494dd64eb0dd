// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// For the tests and the benchmark: the headless platform unless another is
// asked for, without its notes about every window. Call before the
// QApplication is made.
#pragma once

#include "common/testing/test_only.h"

namespace vantor::testing {

void UseHeadlessPlatform();

}  // namespace vantor::testing
