// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The per-user lock file that tells a second copy of a program that one is
// running (ProgramDescription::one_copy_at_a_time), and the name the running
// copy answers on.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QString>

namespace vantor {

// "<program>.lock": in the runtime directory, or the temporary directory
// when there is none (running_copy_unix.cpp); on Windows in the user's
// temporary folder (running_copy_win.cpp).
QString RunningCopyLockPath(const QString& program);

// The name of the local socket on which the running copy answers a refused
// copy's call to the front (running_copy_call.h): "<program>.socket" beside
// the lock, or on Windows a pipe named for the program and the user.
QString RunningCopySocketName(const QString& program);

}  // namespace vantor
