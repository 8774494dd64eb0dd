// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A refused copy's call to the front, alone in a process of its own, for
// running_copy_call_test.cpp: as in a real second copy, the call leaves
// this process, never loops back inside the test's.
// Usage: running_copy_caller APPLICATION_ID LOCK_PATH TIMEOUT_MS
// Exits 0 when the running copy answered, 1 when not, 2 on bad arguments.
#include <QCoreApplication>
#include <QStringList>
#include <chrono>

#include "ui_common/internal/running_copy_call.h"

int main(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  bool number = false;
  const int timeout = arguments.value(3).toInt(&number);
  if (arguments.size() != 4 || !number) return 2;
  const vantor::RunningCopyAddress address{.application_id = arguments[1],
                                           .lock_path = arguments[2]};
  return vantor::CallRunningCopyToTheFront(
             address, std::chrono::milliseconds(timeout))
             ? 0
             : 1;
}
