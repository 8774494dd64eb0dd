// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The program's side of its page (web/page.js), in page_bindings_wasm.cpp:
// the calls the page makes into the program are registered there, beside
// the one call the program makes into the page. That call is also what
// brings the registrations into a program: nothing else in C++ refers to
// them, and the linker leaves out what nothing refers to.
#pragma once

namespace vantor {

// Tells the page's bar which data files serve: the player's own or the
// shipped samples.
void ShowDataFilesOnPage(bool own_in_use);

}  // namespace vantor
