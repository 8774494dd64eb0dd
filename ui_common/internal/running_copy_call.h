// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A second copy of the program, refused because one is running, calls the
// running copy to the front: the player who started it again wanted to see
// the window, wherever it is hidden.
//
// On Linux the running copy answers on the session bus, under the
// program's ID, with the desktop's own org.freedesktop.Application
// interface: Activate shows its window, raises it and gives it the
// keyboard. On Windows the lock file names the running copy's process, and
// the refused copy, which the player has just used, hands it the front.
// A refused copy calls once its message is dismissed and waits at most a
// second: a running copy that does not answer (hung, stopped), a name
// nobody holds or a lock naming a process that is gone leave it free to
// end.
//
// A browser page is one copy anyway, and a Qt without D-Bus has no bus to
// call on: there both calls do nothing. CMake picks the file
// (running_copy_call_dbus.cpp, _win.cpp or _none.cpp). RunProgram uses both
// for a program that runs one copy at a time.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QString>
#include <chrono>

class QWidget;

namespace vantor {

// Where a refused copy finds the running one.
struct RunningCopyAddress {
  // The program's reverse-DNS ID (ProgramRecord::application_id): the
  // session-bus name.
  QString application_id;
  // The single-copy lock (RunningCopyLockPath), which names the process
  // that holds it.
  QString lock_path;
};

// Answers calls by bringing `window` to the front, for as long as the
// window lives. Call it only while holding the single-copy lock. When the
// call cannot be answered (no session bus), nothing answers; play goes on.
void AnswerCallsToTheFront(QWidget* window, const RunningCopyAddress& address);

// Calls the running copy at `address` to the front. True when it answered
// within `timeout`.
bool CallRunningCopyToTheFront(
    const RunningCopyAddress& address,
    std::chrono::milliseconds timeout = std::chrono::seconds(1));

}  // namespace vantor
