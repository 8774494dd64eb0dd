// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A program's data files as ui_common's insides handle them, apart from the
// program's description (program.h), which they never include: the names
// the rules library lists, and the check a folder of them must pass.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace vantor {

// A program's data-file names, as the rules library that reads them lists
// them ("BBData.txt", ...).
using DataFileNames = std::span<const char* const>;

// Loads the data files in a folder with the program's own loader: nothing
// when they load, else the loader's message.
using DataCheck =
    std::function<std::optional<std::string>(const std::filesystem::path&)>;

}  // namespace vantor
