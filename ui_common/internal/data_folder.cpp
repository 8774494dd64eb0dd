// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/data_folder.h"

#include <QCoreApplication>
#include <QFile>

#include "common/text_file.h"

namespace vantor {

std::filesystem::path ProgramDirectory() {
  // In the file system's own encoding, so any directory name opens.
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

QStringList DataFilePaths(const std::filesystem::path& folder,
                          DataFileNames names) {
  QStringList paths;
  for (const char* name : names) {
    paths.append(QFile::decodeName(DataFilePath(folder, name).c_str()));
  }
  return paths;
}

}  // namespace vantor
