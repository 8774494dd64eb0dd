// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Helmplot as a program: its record (movement_ui/CMakeLists.txt), its table
// files, their loader and its window. ui_common runs it (RunProgram,
// ui_common/program.h): the tables loaded before anything is shown.
#pragma once

#include "movement/movement_tables.h"
#include "movement_ui/movement_window.h"
#include "ui_common/program.h"

namespace vantor {

extern const ProgramDescription<MovementTables, MovementWindow>
    kHelmplotProgram;

}  // namespace vantor
