// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Where the program was served from, which decides what it may connect to:
// a page served over https may open only secure WebSockets (wss://) but to
// the device itself. A program on a computer was served from nowhere
// (page_origin_none.cpp); a page asks its browser (page_origin_wasm.cpp).
#pragma once

namespace vantor {

bool ServedOverHttps();

}  // namespace vantor
