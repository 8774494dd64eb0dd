// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What the table needs of a program's rules: one turn, from the state before
// (the stream's previous result record, or null before its first), the
// request as the player typed it, and the result's randomness, to the
// result record, which is also the state after. A turn must depend on
// nothing else, so that every device, and the checker later, computes the
// same record from the log.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <variant>

#include "common/random_source.h"

namespace vantor {

class TableRules {
 public:
  virtual ~TableRules() = default;

  // The record, or why the rules refuse these inputs in this state.
  virtual std::variant<QJsonObject, QString> Play(
      const QJsonValue& stateBefore, const QJsonObject& request,
      RandomSource& random) const = 0;
};

}  // namespace vantor
