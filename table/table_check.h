// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The check of a saved table log: the same checks a device makes on every
// message it receives, run again over the file, with a sentence for each
// result (it holds, it is void and who withheld, or why it fails) and for
// each message refused.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "table/table_files.h"
#include "table/table_rules.h"

namespace vantor {

struct LogCheck {
  QStringList lines;
  int failures = 0;
  bool Holds() const { return failures == 0; }
};

// Where the log's messages belong, read from its first topic
// (vantor/<table>/<player>/<sitting>/<program>/...), which every message
// is then checked against. Empty if the first line is no table topic.
std::optional<MessagePlace> PlaceOfLog(const QList<LoggedMessage>& log);

// dataDigests: the digests of the data files the rules were loaded from;
// a device of the log whose files differ from them is named, since its
// results cannot be expected to hold under these rules.
LogCheck CheckTableLog(const QList<LoggedMessage>& log,
                       const MessagePlace& place, const QByteArray& key,
                       const TableRules& rules,
                       const QJsonObject& dataDigests = {});

}  // namespace vantor
