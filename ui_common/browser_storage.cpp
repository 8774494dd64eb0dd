#include "ui_common/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vantor {

void KeepWrittenFilesInBrowser() {
#ifdef __EMSCRIPTEN__
  // Copies the page's files out to IndexedDB in the background; the rows
  // are already in the page's memory, so play goes on at once.
  EM_ASM({
    FS.syncfs(false, function(error) {
      if (error) err('The history could not be saved in the browser: ' + error);
    });
  });
#endif
}

}  // namespace vantor
