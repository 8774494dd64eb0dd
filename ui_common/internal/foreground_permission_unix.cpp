// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/foreground_permission.h"

namespace vantor {

// X11, Wayland and macOS leave it to the window manager.
void LetAnotherProgramComeToTheFront() {}

}  // namespace vantor
