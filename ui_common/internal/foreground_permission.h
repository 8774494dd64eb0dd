// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Windows keeps a program in the background from taking the front by
// itself; the program the player is using may hand it on.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

namespace vantor {

// Lets any program take the front from this one, where the system asks for
// that (Windows); elsewhere does nothing.
void LetAnotherProgramComeToTheFront();

}  // namespace vantor
