// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/table_key.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

namespace vantor {

QByteArray DeriveTableKey(const QString& passphrase, const QString& table_name,
                          const QString& sitting_id) {
  // The table name with its length in front, so that no other pair of
  // name and sitting id makes the same salt.
  const QByteArray name = table_name.toUtf8();
  const QByteArray salt =
      QByteArray::number(name.size()) + ':' + name + sitting_id.toUtf8();
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                            passphrase.toUtf8(), salt,
                                            kTableKeyIterations, kTableKeyBytes);
}

}  // namespace vantor
