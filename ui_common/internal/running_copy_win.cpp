// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <QDir>

#include "ui_common/internal/running_copy.h"

namespace vantor {

QString RunningCopyLockPath(const QString& program) {
  // Qt's runtime location on Windows is the home folder, where a player
  // would find the lock among their own files; the temporary folder is the
  // user's own there and is where such files belong.
  return QDir(QDir::tempPath()).filePath(program + QStringLiteral(".lock"));
}

}  // namespace vantor
