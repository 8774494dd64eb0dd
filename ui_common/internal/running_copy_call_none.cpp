// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// No local sockets here: no running copy is ever called to the front.
#include "ui_common/internal/running_copy_call.h"

namespace vantor {

void AnswerCallsToTheFront(QWidget*, const QString&) {}

bool CallRunningCopyToTheFront(const QString&, std::chrono::milliseconds) {
  return false;
}

}  // namespace vantor
