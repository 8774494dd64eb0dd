// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/broker_url.h"

namespace vantor {

// Turns typed text into a broker URL or a reason for the player, and decides whether a page opened
// over https can use such a URL. The checks run in order and the first that fails supplies the
// reason.
Result<QUrl> ReadBrokerUrl(const QString& text) {
  const QString trimmed = text.trimmed();
  const auto refuse = [&](const QString& why) {
    return Result<QUrl>::Fail(
        QStringLiteral("\"%1\" is not a broker address: %2").arg(trimmed, why)
            .toStdString());
  };
  if (trimmed.isEmpty()) {
    return Result<QUrl>::Fail(
        "No broker address: give one such as wss://broker.example:8081/");
  }
  const QUrl url(trimmed, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("ws") && scheme != QLatin1String("wss")) {
    return refuse(QStringLiteral("it must start with ws:// or wss://."));
  }
  if (!url.isValid()) return refuse(url.errorString() + QLatin1Char('.'));
  if (url.host().isEmpty()) return refuse(QStringLiteral("it names no host."));
  if (!url.userInfo().isEmpty()) {
    return refuse(QStringLiteral(
        "the login goes in its own fields, not in the address."));
  }
  // Tests for null, not empty, so that a bare '#' at the end is refused as well.
  if (!url.fragment().isNull()) {
    return refuse(QStringLiteral("a WebSocket address has no '#' part."));
  }
  return Result<QUrl>::Ok(url);
}

std::optional<QString> SecurePageRefusal(const QUrl& broker) {
  if (broker.scheme().toLower() != QLatin1String("ws")) return std::nullopt;
  const QString host = broker.host().toLower();
  if (host == QLatin1String("localhost") ||
      host.endsWith(QLatin1String(".localhost")) ||
      host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1")) {
    return std::nullopt;
  }
  return QStringLiteral(
      "This page was opened over https, and such a page can reach a broker "
      "only at a wss:// address (ws:// only on this device itself, as "
      "ws://localhost:8080/). Ask the table's host for the wss:// address.");
}

}  // namespace vantor
