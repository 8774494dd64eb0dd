// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Where a device keeps what it has of its tables (their logs, and the mark
// of sitting at one), in the program's own data folder.
#pragma once

#include <QString>

namespace vantor {

QString TableFolder();

// A file in the table folder while the device sits at a table, so that
// the next start knows to ask: one look at the disk, where the settings
// store would cost a start that never joins a table its loading.
inline constexpr char kSeatedMark[] = "seated";

}  // namespace vantor
