// The directory that holds the running executable, where both programs find
// their data files, and the paths of those files as the programs show them.
#pragma once

#include <QStringList>
#include <filesystem>
#include <span>

namespace vantor {

// Needs a QCoreApplication.
std::filesystem::path ProgramDirectory();

// The full paths of the data files `names` in directory, written as the
// loaders' messages write them (DataFilePath), for the About box.
QStringList DataFilePaths(const std::filesystem::path& directory,
                          std::span<const char* const> names);

}  // namespace vantor
