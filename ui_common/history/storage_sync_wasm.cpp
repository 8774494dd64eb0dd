// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <emscripten.h>
#include <emscripten/bind.h>

#include <utility>
#include <vector>

#include "ui_common/history/storage_sync.h"

namespace vantor {
namespace {

// Copies the page's files out to IndexedDB in the background; the rows are
// already in the page's memory, so play goes on at once. One copy at a
// time: what is written meanwhile goes out with one more copy after it, and
// waits for that one's end.
struct Copying {
  bool running = false;
  // Waiting for the copy that runs now.
  std::vector<std::function<void()>> in_this_copy;
  // Written after it began: waiting for the next.
  std::vector<std::function<void()>> for_the_next;
  bool next_asked = false;
};

Copying& State() {
  static Copying copying;
  return copying;
}

void StartCopy() {
  Copying& copying = State();
  copying.running = true;
  copying.next_asked = false;
  copying.in_this_copy = std::exchange(copying.for_the_next, {});
  EM_ASM({
    FS.syncfs(false, function (error) {
      if (error) err('The history could not be saved in the browser: ' + error);
      Module.vantorFilesKept();
    });
  });
}

// The browser's storage took a copy (or failed to: the page's log says it).
void FilesKept() {
  Copying& copying = State();
  copying.running = false;
  for (std::function<void()>& then : std::exchange(copying.in_this_copy, {})) {
    if (then) then();
  }
  if (copying.next_asked && !copying.running) StartCopy();
}

void AskCopy(std::function<void()> then) {
  Copying& copying = State();
  copying.for_the_next.push_back(std::move(then));
  copying.next_asked = true;
  if (!copying.running) StartCopy();
}

}  // namespace

void KeepWrittenFilesInBrowser() { AskCopy(nullptr); }

void AfterWrittenFilesKept(std::function<void()> then) {
  AskCopy(std::move(then));
}

EMSCRIPTEN_BINDINGS(vantor_storage) {
  emscripten::function("vantorFilesKept", &FilesKept);
}

}  // namespace vantor
