// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The day file's writes, which each platform makes its own way
// (day_file_unix.cpp, day_file_win.cpp): a file opened for appending only,
// each row one write of its whole line at the file's end, so two copies of
// a program adding to the same day's file never mix parts of their rows.
#pragma once

#include <QByteArray>
#include <QString>

namespace vantor {

// Opens (making it if need be) the file at `path` for appending only: a
// descriptor, or -1 with `error` set to the system's reason.
int OpenForAppending(const QString& path, QString* error);

// One write of the whole of `bytes` at the end of `file`: the number of
// bytes written, or -1 with errno set.
long long AppendWhole(int file, const QByteArray& bytes);

void CloseAppending(int file);

// The C library's text for errno value `error`.
QString SystemErrorText(int error);

}  // namespace vantor
