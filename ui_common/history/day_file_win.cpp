// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The day file's writes on Windows: a handle with append access only, its
// name given as UTF-16 so any folder name opens, and one byte locked around
// each write so two copies take turns.
#include <io.h>
#include <qt_windows.h>

#include <QDir>
#include <cerrno>
#include <cstdint>

#include "ui_common/history/day_file_io.h"

namespace vantor {

int OpenForAppending(const QString& path, QString* error) {
  // Append access without write access: Windows puts every write at the
  // end. Read access lets AppendWhole lock the file. Another copy may open
  // the file too.
  const QString native = QDir::toNativeSeparators(path);
  HANDLE handle =
      CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()),
                  GENERIC_READ | FILE_APPEND_DATA,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    *error = qt_error_string(static_cast<int>(GetLastError()));
    // Windows ends its texts with a full stop; the report adds its own.
    if (error->endsWith(u'.')) error->chop(1);
    return -1;
  }
  // Without _O_TEXT the descriptor is binary: "\n" stays "\n".
  const int file = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
  if (file < 0) {
    *error = SystemErrorText(errno);
    CloseHandle(handle);
  }
  return file;
}

long long AppendWhole(int file, const QByteArray& bytes) {
  // Windows appends each write whole, but Wine finds the end and then
  // writes there, two steps another copy's write can come between. Each
  // copy takes its turn by locking one byte far beyond any file's end
  // (locking the rows themselves would keep readers out).
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file));
  OVERLAPPED turn{};
  turn.Offset = 0xFFFFFFFF;
  turn.OffsetHigh = 0x7FFFFFFF;
  const bool locked =
      LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn) != 0;
  const int written =
      ::write(file, bytes.constData(), static_cast<unsigned>(bytes.size()));
  const int error = errno;
  if (locked) UnlockFileEx(handle, 0, 1, 0, &turn);
  errno = error;
  return written;
}

void CloseAppending(int file) { ::close(file); }

}  // namespace vantor
