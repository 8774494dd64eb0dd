// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/table_key.h"

namespace vantor {

QByteArray DeriveTableKey(const QString&, const QString&, const QString&) {
  return {};
}

}  // namespace vantor
