// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// No session bus and no window system to ask: no running copy is ever
// called to the front.
#include "ui_common/internal/running_copy_call.h"

namespace vantor {

void AnswerCallsToTheFront(QWidget*, const RunningCopyAddress&) {}

bool CallRunningCopyToTheFront(const RunningCopyAddress&,
                               std::chrono::milliseconds) {
  return false;
}

}  // namespace vantor
