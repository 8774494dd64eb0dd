// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A hook for measuring start-up by hand (bench/startup/run.sh): with the
// environment variable VANTOR_QUIT_WHEN_SHOWN set (to anything), a program
// ends, status 0, right after its first window is shown on screen (first
// exposed), without closing its windows or running its exit code, so a run
// under QT_QPA_PLATFORM=offscreen times the start to the first window, and
// nothing else, without a display server or a person to close it. Unset,
// it does nothing.
#pragma once

class QCoreApplication;

namespace vantor {

// Call once the application exists, before its event loop runs.
void QuitWhenShownIfAsked(QCoreApplication& app);

}  // namespace vantor
