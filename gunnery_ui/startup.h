// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Broadside as a program: its record (gunnery_ui/CMakeLists.txt), its card
// files, their loader and its window. ui_common runs it (RunProgram,
// ui_common/program.h): one copy at a time, the cards loaded before
// anything is shown.
#pragma once

#include "gunnery/card_table.h"
#include "gunnery_ui/gunnery_window.h"
#include "ui_common/program.h"

namespace vantor {

extern const ProgramDescription<CardTable, GunneryWindow> kBroadsideProgram;

}  // namespace vantor
