// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The broken-down local time of a moment, the same on every platform.
//
// The C library's thread-safe form of localtime() has a different name and
// argument order on Windows; this is the one place that knows.
#pragma once

#include <ctime>

namespace vantor {

std::tm LocalTime(std::time_t moment);

}  // namespace vantor
