// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_turn.h"

#include <utility>

#include "movement/basic_rules.h"
#include "movement/standard_rules.h"

namespace vantor {

// Sends one request to the rules set it names and, for MovementTurn, carries the result over as
// the starting state of the next request.
MovementOutcome PlayTurn(const MovementTables& tables,
                         const MovementState& before,
                         const MovementRequest& request, RandomSource& random) {
  switch (request.rules) {
    case RulesSet::kBasic:
      return RunBasicRules(before, tables, request, random);
    case RulesSet::kStandard:
      // Standard shares the return below the switch, which also answers a RulesSet value cast from
      // a number that names neither set.
      break;
  }
  return RunStandardRules(before, tables, request, random);
}

MovementTurn::MovementTurn(MovementTables tables)
    : tables_(std::move(tables)) {}

MovementOutcome MovementTurn::Run(const MovementRequest& request,
                                  RandomSource& random) {
  MovementOutcome outcome = PlayTurn(tables_, state_, request, random);
  // A message holds no state, so state_ keeps the earlier result for the next request.
  if (const auto* record = std::get_if<MovementRecord>(&outcome)) {
    state_ = record->shown;
  }
  return outcome;
}

}  // namespace vantor
