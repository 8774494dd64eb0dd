// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement_ui/startup.h"

#include "movement_ui/program_record.h"

namespace vantor {

// The die is rolled as each result is asked for: loading needs no chance.
const ProgramDescription<MovementTables, MovementWindow> kHelmplotProgram{
    .record = kHelmplotRecord,
    .data_files = kTableFileNames,
    .load = [](const std::filesystem::path& folder) {
      return LoadMovementTables(folder);
    },
};

}  // namespace vantor
