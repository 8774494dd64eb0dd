// The directory that holds the running executable, where both programs find
// their data files.
#pragma once

#include <filesystem>

namespace vantor {

// Needs a QCoreApplication.
std::filesystem::path ProgramDirectory();

}  // namespace vantor
