// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The call to the front on Windows. The lock file names the process that
// holds it (QLockFile writes its ID); the refused copy finds that
// process's main window and brings it forward itself. Windows lets only
// the program the player is using take the front, and the refused copy is
// that program: the player has just pressed OK in its box.
#include <qt_windows.h>

#include <QLockFile>

#include "ui_common/internal/running_copy_call.h"

namespace vantor {
namespace {

struct WindowSearch {
  DWORD process = 0;
  HWND found = nullptr;
};

// The first shown top-level window of the process that no other window
// owns (a message box or a menu is owned): its main window.
BOOL CALLBACK FindMainWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window) ||
      GetWindow(window, GW_OWNER) != nullptr) {
    return TRUE;
  }
  search->found = window;
  return FALSE;
}

}  // namespace

// The lock file already names this process; Windows finds its window.
void AnswerCallsToTheFront(QWidget*, const RunningCopyAddress&) {}

// Nothing here waits for the running copy: showing and bringing forward
// another process's window are posted to it, so a hung copy cannot hold
// this one.
bool CallRunningCopyToTheFront(const RunningCopyAddress& address,
                               std::chrono::milliseconds) {
  const QLockFile lock(address.lock_path);
  qint64 process = 0;
  QString host;
  QString program;
  if (!lock.getLockInfo(&process, &host, &program) || process <= 0) {
    return false;
  }
  WindowSearch search{.process = static_cast<DWORD>(process)};
  EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return false;
  // The running copy may then move its own windows to the front.
  AllowSetForegroundWindow(search.process);
  if (IsIconic(search.found)) ShowWindowAsync(search.found, SW_RESTORE);
  return SetForegroundWindow(search.found) != FALSE;
}

}  // namespace vantor
