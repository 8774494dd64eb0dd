#include "ui_common/program_directory.h"

#include <QCoreApplication>
#include <QFile>

#include "common/text_file.h"

namespace vantor {

std::filesystem::path ProgramDirectory() {
  // In the file system's own encoding, so any directory name opens.
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

QStringList DataFilePaths(const std::filesystem::path& directory,
                          std::span<const char* const> names) {
  QStringList paths;
  for (const char* name : names) {
    paths.append(QFile::decodeName(DataFilePath(directory, name).c_str()));
  }
  return paths;
}

}  // namespace vantor
