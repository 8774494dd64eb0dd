// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The desktop's file manager, as "History folder…" opens the history's
// folder with it.
#pragma once

#include <QUrl>
#include <functional>

namespace vantor {

// Shows a folder in the file manager: false when none could be opened. A
// browser page has none (it would open a tab on a file the page keeps in
// its own storage), and gets an empty function, so "History folder…" shows
// the path instead. (file_manager_desktop.cpp, file_manager_wasm.cpp.)
std::function<bool(const QUrl&)> FileManager();

}  // namespace vantor
