// Helmplot's start-up: load the movement tables, then build the results
// window with them. Nothing is shown before the tables are loaded.
#pragma once

#include <filesystem>
#include <memory>

#include "common/random_source.h"
#include "movement_ui/frm_battle_movement.h"
#include "ui_common/message.h"

namespace vantor {

// Loads the tables from data_directory and builds frmBattleMovement with
// them, unshown, its history saved as `saving` says. When they cannot be
// loaded, reports the loader's error (a critical message titled
// "Helmplot") and returns null.
std::unique_ptr<FrmBattleMovement> OpenBattleMovement(
    const std::filesystem::path& data_directory, RandomSource& random,
    const MessageSink& show_message, HistorySaving saving = {});

// The startup routine. Loads the tables from the program's own directory (a
// failure is reported and ends with status 1, no window ever shown), then
// shows frmBattleMovement, its history saved in the program's data folder,
// and runs until it is closed. Returns the exit
// status. Messages go to show_message.
int RunHelmplot(const MessageSink& show_message = ReportMessage);

}  // namespace vantor
