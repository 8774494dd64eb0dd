// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <QDir>
#include <QStandardPaths>

#include "ui_common/internal/running_copy.h"

namespace vantor {

QString RunningCopyLockPath(const QString& program) {
  QString directory =
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QString name = program + QStringLiteral(".lock");
  if (directory.isEmpty()) {
    // The temporary directory is shared by all users: name the user.
    directory = QDir::tempPath();
    name =
        QStringLiteral("%1-%2.lock")
            .arg(program, qEnvironmentVariable("USER", QStringLiteral("user")));
  }
  return QDir(directory).filePath(name);
}

}  // namespace vantor
