// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The day file's writes, which each platform makes its own way
// (day_file_unix.cpp, day_file_win.cpp): a file opened for appending, each
// row written at the file's end whole or not at all, under a lock that every
// copy of the programs takes around its write, so two copies adding to the
// same day's file never mix parts of their rows, and a row cut short (a
// full disk) is undone without touching another copy's.
#pragma once

#include <QByteArray>
#include <QString>

namespace vantor {

// Opens (making it if need be) the file at `path` for appending: a
// descriptor, or -1 with `error` set to the system's reason.
int OpenForAppending(const QString& path, QString* error);

// Writes the whole of `bytes` at the end of `file`, or nothing: holding the
// lock every copy takes, it notes where the file ends, writes, and when
// the write stops short cuts the file back to that end, past which lie
// only its own bytes. Returns 0 when all of `bytes` was written, else the
// errno value that stopped it (ENOSPC for a write cut short). `part_left`
// is set when even the cutting back failed and part of `bytes` stays.
int AppendWholeOrNothing(int file, const QByteArray& bytes, bool* part_left);

void CloseAppending(int file);

// The C library's text for errno value `error`.
QString SystemErrorText(int error);

}  // namespace vantor
