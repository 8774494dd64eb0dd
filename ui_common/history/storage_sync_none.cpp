// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// On a computer what the program writes is on disk already.
#include "ui_common/history/storage_sync.h"

#include <utility>

namespace vantor {

void KeepWrittenFilesInBrowser() {}

void AfterWrittenFilesKept(std::function<void()> then) {
  if (then) std::move(then)();
}

}  // namespace vantor
