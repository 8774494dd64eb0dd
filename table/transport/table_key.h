// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The key a table's messages are authenticated with, derived from the
// table's passphrase, which the players share outside the broker and never
// send to it.
//
// PBKDF2-HMAC-SHA256 (QPasswordDigestor), salted with the table name and the
// sitting's id, so that the same passphrase gives another key at another
// sitting or table; many iterations, so that guessing a spoken passphrase
// from a logged message is slow.
#pragma once

#include <QByteArray>
#include <QString>

namespace vantor {

inline constexpr int kTableKeyIterations = 200'000;
inline constexpr int kTableKeyBytes = 32;

// kTableKeyBytes bytes. The passphrase is taken as UTF-8 as typed (no
// trimming or case folding: that is the caller's choice).
QByteArray DeriveTableKey(const QString& passphrase, const QString& table_name,
                          const QString& sitting_id);

}  // namespace vantor
