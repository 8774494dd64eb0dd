// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The day file's writes on Linux and the other POSIX systems, the browser
// included: O_APPEND puts every write() at the file's end in one step.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "ui_common/history/day_file_io.h"

namespace vantor {

int OpenForAppending(const QString& path, QString* error) {
  const int file = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) *error = SystemErrorText(errno);
  return file;
}

long long AppendWhole(int file, const QByteArray& bytes) {
  ssize_t written = -1;
  do {
    written = ::write(file, bytes.constData(),
                      static_cast<std::size_t>(bytes.size()));
  } while (written < 0 && errno == EINTR);
  return written;
}

void CloseAppending(int file) { ::close(file); }

}  // namespace vantor
