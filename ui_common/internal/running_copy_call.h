// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A second copy of the program, refused because one is running, calls the
// running copy to the front: the player who started it again wanted to see
// the window, wherever it is hidden.
//
// The copy that holds the single-copy lock answers calls on a per-user local
// socket named beside its lock; each call shows its window, raises it and
// gives it the keyboard. A refused copy calls once its message is
// dismissed and waits at most a second: a running copy that does not answer
// (hung, stopped) is left alone, and the refused copy simply ends.
//
// Where the toolkit has no local sockets (a browser page, which is one copy
// anyway, or a Qt built without them) both calls do nothing; CMake picks
// the file (running_copy_call_local_socket.cpp or _none.cpp). RunProgram
// uses both for a program that runs one copy at a time.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QString>
#include <chrono>

class QWidget;

namespace vantor {

// Answers calls on `name` by bringing `window` to the front, for as long as
// the window lives. Call it only while holding the single-copy lock: a
// socket of that name left by a copy that was killed is stale then, and is
// replaced. When the socket cannot be made, nothing answers; play goes on.
void AnswerCallsToTheFront(QWidget* window, const QString& name);

// Calls the copy answering on `name` to the front. True when it answered
// within `timeout`.
bool CallRunningCopyToTheFront(
    const QString& name,
    std::chrono::milliseconds timeout = std::chrono::seconds(1));

}  // namespace vantor
