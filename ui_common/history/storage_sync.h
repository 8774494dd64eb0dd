// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// In a browser the program's data folder is backed by the browser's
// storage (IndexedDB), which sees what was written only when told to
// (storage_sync_wasm.cpp; saved_history.pre.js.in reads it back in before
// the program starts). On a computer the files are on disk once written,
// and this does nothing (storage_sync_none.cpp).
#pragma once

#include <functional>

namespace vantor {

// Call after writing to the data folder.
void KeepWrittenFilesInBrowser();

// Calls `then` once everything written to the data folder before this call
// is kept: at once on a computer; in a browser, once the browser's storage
// has it (or has failed to take it, which the page's log says). Calls come
// back in the order they were made, always from the event loop in a
// browser.
void AfterWrittenFilesKept(std::function<void()> then);

}  // namespace vantor
