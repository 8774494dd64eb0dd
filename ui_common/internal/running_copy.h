// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The per-user lock file that tells a second copy of a program that one is
// running (ProgramDescription::one_copy_at_a_time).
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QString>

namespace vantor {

// "<program>.lock": in the runtime directory, or the temporary directory
// when there is none (running_copy_unix.cpp); on Windows in the user's
// temporary folder (running_copy_win.cpp).
QString RunningCopyLockPath(const QString& program);

}  // namespace vantor
