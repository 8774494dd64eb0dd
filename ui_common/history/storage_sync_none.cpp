// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// On a computer what the program writes is on disk already.
#include "ui_common/history/storage_sync.h"

namespace vantor {

void KeepWrittenFilesInBrowser() {}

}  // namespace vantor
