// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Where a program finds its data files.
//
// On a computer: the directory that holds the running executable
// (ProgramDirectory). In a browser the program's folder comes with the page
// (the shipped samples), so a player's own files are kept in the browser's
// storage instead (ui_common/internal/own_data_files.h): when there are
// some, they are the folder; and the page can hand the program new ones,
// checked with `check` (ui_common/browser/page_bindings_wasm.cpp).
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QString>
#include <filesystem>

#include "ui_common/data_files.h"

namespace vantor {

// The directory of the running executable. Needs a QCoreApplication.
std::filesystem::path ProgramDirectory();

// The folder to load `program`'s data files `names` from. Needs a
// QApplication. (data_folder_desktop.cpp on a computer, browser/data_folder_wasm.cpp
// in a browser, where it tells the page which files serve.)
std::filesystem::path DataFolder(const QString& program, DataFileNames names,
                                 DataCheck check);

}  // namespace vantor
