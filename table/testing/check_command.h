// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The log-checking command, run by a test on a log as a player would run
// it on the copy they saved: given the table's passphrase in its
// environment and the data files' folder.
#pragma once

#include "common/testing/test_only.h"

#include <QString>

namespace vantor::testing {

// Runs `command` (vantor-table-check's path) on `log`: its exit code, or -1
// when it did not end within `wait_ms` or crashed; what it printed, both
// streams, goes to output.
int RunCheckCommand(const QString& command, const QString& log,
                    const QString& passphrase, const QString& data_folder,
                    int wait_ms, QString* output);

}  // namespace vantor::testing
