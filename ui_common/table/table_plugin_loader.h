// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Finds the table's plugin (ui_common/table/table_plugin.h) the first time a
// player joins a table: one linked into the program (a static plugin, as a
// build with a static Qt may have), else the shared object in the folder
// "table" beside the program (in the build folder's bin/, in the package's
// program folder). Nothing of it is loaded before.
#pragma once

#include <QString>
#include <variant>

#include "ui_common/table/table_plugin.h"

namespace vantor {

// The plugin, loaded once and kept for the program's life; or why there is
// none, in words for the player.
std::variant<TablePlugin*, QString> LoadTablePlugin();

}  // namespace vantor
