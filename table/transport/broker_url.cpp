// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/broker_url.h"

namespace vantor {

Result<QUrl> ReadBrokerUrl(const QString& text) {
  return Result<QUrl>::Ok(QUrl(text));
}

}  // namespace vantor
