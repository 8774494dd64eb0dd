// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/clocks.h"

namespace vantor {

QTime LocalTimeOfDay() { return QTime::currentTime(); }

QDate LocalToday() { return QDate::currentDate(); }

}  // namespace vantor
