// Starting Helmplot: the results window with its tables, or the report of
// why the tables could not be loaded.
#pragma once

#include <QFont>
#include <filesystem>
#include <memory>
#include <ostream>

#include "common/random_source.h"
#include "movement_ui/frm_battle_movement.h"
#include "movement_ui/message_box.h"

namespace vantor {

// The 8-point dialog font the windows were laid out for, in a face with
// Arial's metrics.
QFont BaseFont();

// Builds frmBattleMovement with the tables from data_directory (the
// program's own directory). When they cannot be loaded, shows the loader's
// error in a critical message box titled "Helmplot", writes it to errors,
// and returns null: the program then ends with status 1, its window never
// shown. The window is returned unshown.
std::unique_ptr<FrmBattleMovement> OpenBattleMovement(
    const std::filesystem::path& data_directory, RandomSource& random,
    ShowMessageBox show_message, std::ostream& errors);

}  // namespace vantor
