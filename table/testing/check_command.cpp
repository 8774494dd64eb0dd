// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/testing/check_command.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace vantor::testing {

// Runs the command to its end within the wait or kills it, folding a failed start, a timeout and a
// crash into -1. The output is written only when the process finished, so after a timeout it still
// holds what the caller put there.
int RunCheckCommand(const QString& command, const QString& log,
                    const QString& passphrase, const QString& data_folder,
                    int wait_ms, QString* output) {
  QProcess check;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("VANTOR_TABLE_PASSPHRASE", passphrase);
  check.setProcessEnvironment(environment);
  check.start(command, {"--data", data_folder, log});
  if (!check.waitForFinished(wait_ms)) {
    check.kill();
    // Collects the killed process before QProcess is destroyed; a call can thus take up to twice
    // wait_ms.
    check.waitForFinished(wait_ms);
    return -1;
  }
  *output = QString::fromUtf8(check.readAllStandardOutput() +
                              check.readAllStandardError());
  return check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
}

}  // namespace vantor::testing
