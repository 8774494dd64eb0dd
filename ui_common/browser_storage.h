#pragma once

namespace vantor {

// In a browser the program's data folder is backed by the browser's
// storage, which sees what was written only when told to. Call after
// writing to that folder; elsewhere it does nothing.
void KeepWrittenFilesInBrowser();

}  // namespace vantor
