// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The two clocks of the history: the time of day a row is stamped with, and
// the calendar day whose file it is saved in. The programs use the local
// ones; tests pass their own, so nothing they check depends on the clock.
#pragma once

#include <QDate>
#include <QTime>
#include <functional>

namespace vantor {

// Tells the time of day a row is stamped with.
using TimeOfDayClock = std::function<QTime()>;

// Tells the calendar day a row belongs to.
using DayClock = std::function<QDate()>;

// The local time of day now.
QTime LocalTimeOfDay();

// The local calendar day now.
QDate LocalToday();

}  // namespace vantor
