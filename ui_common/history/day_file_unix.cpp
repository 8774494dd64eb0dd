// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The day file's writes on Linux and the other POSIX systems, the browser
// included: O_APPEND puts every write() at the file's end in one step, and
// flock(), which every copy takes on its own open file, keeps a copy's
// undoing of a short write from cutting another copy's row.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "ui_common/history/day_file_io.h"

namespace vantor {
namespace {

// Holds the copies' lock on an open file for as long as it lives. Where
// the file system has no locks the write goes ahead unlocked.
class Turn {
 public:
  explicit Turn(int file) : file_(file) {
    while (::flock(file_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~Turn() { ::flock(file_, LOCK_UN); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  int file_;
};

}  // namespace

int OpenForAppending(const QString& path, QString* error) {
  const int file = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) *error = SystemErrorText(errno);
  return file;
}

int AppendWholeOrNothing(int file, const QByteArray& bytes, bool* part_left) {
  *part_left = false;
  const Turn turn(file);
  struct stat before {};
  if (::fstat(file, &before) != 0) return errno;
  const char* rest = bytes.constData();
  auto left = static_cast<std::size_t>(bytes.size());
  int error = 0;
  // A write cut short by a full disk is tried on once: the retry says why
  // (ENOSPC, or EFBIG past a file-size limit).
  while (left > 0) {
    const ssize_t written = ::write(file, rest, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (written == 0) {
      error = ENOSPC;
      break;
    }
    rest += written;
    left -= static_cast<std::size_t>(written);
  }
  if (error == 0) return 0;
  struct stat after {};
  if (::fstat(file, &after) == 0 && after.st_size != before.st_size) {
    int cut = -1;
    do {
      cut = ::ftruncate(file, before.st_size);
    } while (cut != 0 && errno == EINTR);
    *part_left = cut != 0;
  }
  return error;
}

void CloseAppending(int file) { ::close(file); }

}  // namespace vantor
