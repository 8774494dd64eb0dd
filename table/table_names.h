// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The names a player types to join a table: the table's name and their own,
// which is also their broker login. Both become levels of the table's MQTT
// topics, so a name may not hold the characters MQTT gives a meaning to in
// a topic (+ and # are wildcards, / separates levels, and a topic that
// starts with $ belongs to the broker) nor control characters.
#pragma once

#include <QString>
#include <optional>

namespace vantor {

// Why the name is refused, in a sentence the player can read ("A player's
// name may not contain /."), or nothing when it will do. `what` names the
// name for the sentence: "A table's name", "A player's name".
std::optional<QString> NameRefusal(const QString& name, const QString& what);

}  // namespace vantor
