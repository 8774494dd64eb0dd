// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <emscripten.h>

#include "ui_common/history/storage_sync.h"

namespace vantor {

void KeepWrittenFilesInBrowser() {
  // Copies the page's files out to IndexedDB in the background; the rows
  // are already in the page's memory, so play goes on at once. One copy at
  // a time: rows written meanwhile go out with one more copy after it.
  EM_ASM({
    if (Module.vantorSaving) {
      Module.vantorSaveAgain = true;
      return;
    }
    Module.vantorSaving = true;
    function saved(error) {
      if (error) err('The history could not be saved in the browser: ' + error);
      if (Module.vantorSaveAgain) {
        Module.vantorSaveAgain = false;
        FS.syncfs(false, saved);
      } else {
        Module.vantorSaving = false;
      }
    }
    FS.syncfs(false, saved);
  });
}

}  // namespace vantor
