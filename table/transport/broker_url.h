// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The address of a table's broker, as a player types it.
//
// A table speaks MQTT over WebSockets only, the one path a browser page has
// too, so the address is a ws:// or wss:// URL with a host; the port is the
// scheme's own (80, 443) unless given.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "common/result.h"

namespace vantor {

// The URL, or why the text is not a broker address a table can use, in
// words for the player.
Result<QUrl> ReadBrokerUrl(const QString& text);

// Why a page served over https cannot reach this broker, or nothing: such
// a page may open only secure WebSockets (wss://), but for one to the
// device it runs on, which the browser trusts (localhost, 127.0.0.1, ::1).
std::optional<QString> SecurePageRefusal(const QUrl& broker);

}  // namespace vantor
