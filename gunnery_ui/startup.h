// Broadside's start-up: the running-copy check, then load the cards and
// build the gunnery window with them. Nothing is shown before the cards are
// loaded.
#pragma once

#include <QString>
#include <filesystem>
#include <memory>

#include "common/random_source.h"
#include "gunnery_ui/frm_main.h"
#include "ui_common/message.h"

namespace vantor {

// The per-user lock file that tells a running copy: in the runtime
// directory, or the temporary directory when there is none; on Windows in
// the user's temporary folder.
QString RunningCopyLockPath();

// The name of the local socket on which the running copy answers a refused
// copy's call to the front (gunnery_ui/running_copy_call.h): beside the
// lock, or on Windows a pipe named for the user.
QString RunningCopySocketName();

// Loads the cards from data_directory and builds frmMain with them,
// unshown, its history saved as `saving` says; the window owns the cards.
// When they cannot be loaded, reports the loader's error (a critical
// message titled "Broadside") and returns null. The decks shuffle with
// random, which must outlive the window.
std::unique_ptr<FrmMain> OpenBroadside(
    const std::filesystem::path& data_directory, RandomSource& random,
    const MessageSink& show_message, HistorySaving saving = {});

// The startup routine. Refuses to run beside a running copy ("Application
// already running"; ends with status 0, loading nothing, after calling the
// running copy to the front once the message is dismissed), opens frmMain with
// the cards of the program's own directory (a failure ends with status 1,
// no window ever shown), shows it and runs until it is closed. Returns the
// exit status. Messages go to show_message.
int RunBroadside(const MessageSink& show_message = ReportMessage);

}  // namespace vantor
