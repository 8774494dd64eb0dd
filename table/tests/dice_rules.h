// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Rules small enough to see through, for the protocol's tests: a request
// {"sides": n} rolls one die of n sides; the record is the roll and how many
// rolls the stream has made, counted on from the state before, so a record
// depends on the stream's previous one. Fewer than two sides are refused.
#pragma once

#include "table/table_rules.h"

namespace vantor::testing {

class DiceRules final : public TableRules {
 public:
  std::variant<QJsonObject, QString> Play(const QJsonValue& before,
                                          const QJsonObject& request,
                                          RandomSource& random) const override {
    const int sides = request.value("sides").toInt();
    if (sides < 2) return QStringLiteral("A die has at least two sides.");
    return QJsonObject{{"roll", DieFromUniform(random.NextUniform(), sides)},
                       {"rolls", before.toObject().value("rolls").toInt() + 1}};
  }
};

}  // namespace vantor::testing
