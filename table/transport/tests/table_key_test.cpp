// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/table_key.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Worked out apart from Qt, with Python's hashlib:
// pbkdf2_hmac("sha256", passphrase, b"11:" + name + sitting, 200000, 32).
TEST(DeriveTableKey, IsPbkdf2Sha256OfThePassphraseSaltedWithTableAndSitting) {
  const QByteArray key = DeriveTableKey(QStringLiteral("Kraken at dawn"),
                                        QString::fromUtf8("Tuesday \u2693"),
                                        QStringLiteral("3f9a2c"));
  EXPECT_EQ(key.toHex(),
            "c547a35804d7d5b13f3c978dd44bc5c33e3618857b0634f2c83e549e11f0abc6");
}

TEST(DeriveTableKey, AnotherTableOrSittingGetsAnotherKey) {
  const QByteArray key = DeriveTableKey(QStringLiteral("pass"),
                                        QStringLiteral("ab"),
                                        QStringLiteral("c"));
  EXPECT_EQ(key.size(), kTableKeyBytes);
  const struct {
    const char* passphrase;
    const char* table;
    const char* sitting;
  } others[] = {
      {"Pass", "ab", "c"},
      {"pass", "ab", "d"},
      {"pass", "abc", ""},  // the same bytes without the name's length
      {"pass", "a", "bc"},
      {"pass ", "ab", "c"},
  };
  for (const auto& other : others) {
    SCOPED_TRACE(std::string(other.passphrase) + "|" + other.table + "|" +
                 other.sitting);
    EXPECT_NE(DeriveTableKey(QString::fromUtf8(other.passphrase),
                             QString::fromUtf8(other.table),
                             QString::fromUtf8(other.sitting)),
              key);
  }
}

}  // namespace
}  // namespace vantor
