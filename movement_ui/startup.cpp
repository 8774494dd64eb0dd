#include "movement_ui/startup.h"

namespace vantor {

// The die is rolled as each result is asked for: loading needs no chance.
const ProgramDescription<MovementTables, MovementWindow> kHelmplotProgram{
    .name = kHelmplot,
    .data_files = kTableFileNames,
    .load = [](const std::filesystem::path& folder,
               RandomSource&) { return LoadMovementTables(folder); },
};

}  // namespace vantor
