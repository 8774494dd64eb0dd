// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// In a browser the program's data folder is backed by the browser's
// storage (IndexedDB), which sees what was written only when told to
// (storage_sync_wasm.cpp; saved_history.pre.js.in reads it back in before
// the program starts). On a computer the files are on disk once written,
// and this does nothing (storage_sync_none.cpp).
#pragma once

namespace vantor {

// Call after writing to the data folder.
void KeepWrittenFilesInBrowser();

}  // namespace vantor
