// Broadside's start-up: the running-copy check, loading the cards, and the
// gunnery window.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

#include "ui_common/message.h"

namespace vantor {

// The application name, which also addresses the settings store.
inline constexpr char kBroadside[] = "Broadside";

// The per-user lock file that tells a running copy: in the runtime
// directory, or the temporary directory when there is none; on Windows in
// the user's temporary folder.
QString RunningCopyLockPath();

// The full paths of the four card files in directory, BB first.
QStringList CardFilePaths(const std::filesystem::path& directory);

// The startup routine. Refuses to run beside a running copy ("Application
// already running"; ends with status 0, loading nothing), loads the cards
// from the program's own directory (a failure is reported with the loader's
// text and ends with status 1), then shows frmMain and runs until it is
// closed. Returns the exit status. Messages go to show_message.
int RunBroadside(const MessageSink& show_message = ReportMessage);

}  // namespace vantor
