// Broadside's start-up: the application's names and font, the running-copy
// check, loading the cards, and the gunnery window.
#pragma once

#include <QString>

#include "gunnery_ui/message_sink.h"

class QApplication;

namespace vantor {

// Organisation "Vantor", application "Broadside" (which address the settings
// store, so call this before the first QSettings), the 8-point Arial-metric
// base font and the program icon.
void ConfigureApplication(QApplication& app);

// The per-user lock file that tells a running copy: in the runtime
// directory, or the temporary directory when there is none.
QString RunningCopyLockPath();

// The startup routine. Refuses to run beside a running copy ("Application
// already running"; ends with status 0, loading nothing), loads the cards
// from the program's own directory (a failure is reported with the loader's
// text and ends with status 1), then shows frmMain and runs until it is
// closed. Returns the exit status. Messages go to show_message.
int Main(const MessageSink& show_message = ReportMessage);

}  // namespace vantor
