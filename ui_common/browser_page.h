// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Whether the program runs in a browser page: the one question of platform
// that windows and messages ask at run time rather than CMake at build time.
#pragma once

namespace vantor {

// Whether the program runs in a browser page (Qt's "wasm" platform): there
// no window manager places or activates windows, and the page's tab, not
// the program, ends it. Needs a QGuiApplication.
bool InBrowserPage();

}  // namespace vantor
