// On a computer what the program writes is on disk already.
#include "ui_common/history/storage_sync.h"

namespace vantor {

void KeepWrittenFilesInBrowser() {}

}  // namespace vantor
