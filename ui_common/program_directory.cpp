#include "ui_common/program_directory.h"

#include <QCoreApplication>
#include <QFile>

namespace vantor {

std::filesystem::path ProgramDirectory() {
  // In the file system's own encoding, so any directory name opens.
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace vantor
