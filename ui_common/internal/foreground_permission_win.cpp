// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <qt_windows.h>

#include "ui_common/internal/foreground_permission.h"

namespace vantor {

void LetAnotherProgramComeToTheFront() { AllowSetForegroundWindow(ASFW_ANY); }

}  // namespace vantor
