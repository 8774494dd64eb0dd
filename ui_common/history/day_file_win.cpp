// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The day file's writes on Windows: a handle opened for reading and
// writing, its name given as UTF-16 so any folder name opens, and one byte
// locked around each write so two copies take turns: while a copy holds
// it, the file's end is its own to write at, and to cut back to when a
// write stops short.
#include <fcntl.h>
#include <io.h>
#include <qt_windows.h>

#include <QDir>
#include <cerrno>
#include <cstdint>

#include "ui_common/history/day_file_io.h"

namespace vantor {
namespace {

// Holds the copies' lock for as long as it lives: one byte far beyond any
// file's end (locking the rows themselves would keep readers out).
class Turn {
 public:
  explicit Turn(HANDLE handle) : handle_(handle) {
    byte_.Offset = 0xFFFFFFFF;
    byte_.OffsetHigh = 0x7FFFFFFF;
    locked_ =
        LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &byte_) != 0;
  }
  ~Turn() {
    if (locked_) UnlockFileEx(handle_, 0, 1, 0, &byte_);
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  HANDLE handle_;
  OVERLAPPED byte_{};
  bool locked_ = false;
};

}  // namespace

int OpenForAppending(const QString& path, QString* error) {
  // Write access (not append access alone), so that a write cut short can
  // be cut back off; read access lets the lock be taken. Another copy may
  // open the file too.
  const QString native = QDir::toNativeSeparators(path);
  HANDLE handle =
      CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()),
                  GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    *error = qt_error_string(static_cast<int>(GetLastError()));
    // Windows ends its texts with a full stop; the report adds its own.
    if (error->endsWith(u'.')) error->chop(1);
    return -1;
  }
  // _O_APPEND: each write goes to the file's end, found anew under the
  // lock. Without _O_TEXT the descriptor is binary: "\n" stays "\n".
  const int file =
      _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_APPEND);
  if (file < 0) {
    *error = SystemErrorText(errno);
    CloseHandle(handle);
  }
  return file;
}

int AppendWholeOrNothing(int file, const QByteArray& bytes, bool* part_left) {
  *part_left = false;
  // Windows appends each write whole, but Wine finds the end and then
  // writes there, two steps another copy's write could come between: the
  // lock keeps them apart.
  const Turn turn(reinterpret_cast<HANDLE>(_get_osfhandle(file)));
  const long long end = _lseeki64(file, 0, SEEK_END);
  if (end < 0) return errno;
  const int written =
      ::_write(file, bytes.constData(), static_cast<unsigned>(bytes.size()));
  if (written == bytes.size()) return 0;
  const int error = written < 0 ? errno : ENOSPC;
  if (_filelengthi64(file) != end) *part_left = _chsize_s(file, end) != 0;
  return error;
}

void CloseAppending(int file) { ::_close(file); }

}  // namespace vantor
