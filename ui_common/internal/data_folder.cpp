// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/data_folder.h"

#include <QCoreApplication>
#include <QFile>

namespace vantor {

std::filesystem::path ProgramDirectory() {
  // In the file system's own encoding, so any directory name opens.
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace vantor
