// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// On a computer the player keeps their own data files in the program's
// directory, in place of the shipped ones: that is the data folder.
#include "ui_common/internal/data_folder.h"

namespace vantor {

std::filesystem::path DataFolder(const QString&, DataFileNames, DataCheck) {
  return ProgramDirectory();
}

}  // namespace vantor
