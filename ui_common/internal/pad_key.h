// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The page's number pad (web/page.js): a tablet has no keyboard, and the
// system's own covers half the window, so the page shows keys of its own
// beside the window and each tap types into the program's focused text box.
//
// A key goes to the box as a key event, exactly as a keyboard's does: the
// box's validation, its textEdited and its Enter (returnPressed, and so the
// window's own handling of Enter) all run as for typed text. Plain Qt, so
// it is built and tested on a computer too; the page reaches it through
// page_bindings_wasm.cpp.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QString>

namespace vantor {

// Types the pad key `key` into the focused text box: "0" to "9", "." and
// "-" type their character, "Backspace" deletes the one before the cursor,
// "Enter" presses Enter. Returns whether a text box took it: with no text
// box focused (nothing focused, or a button or an option) the key does
// nothing, as does a key the pad does not have. Needs a QApplication.
bool TypePadKey(const QString& key);

}  // namespace vantor
