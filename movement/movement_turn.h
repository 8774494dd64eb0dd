// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A turn: one request for a movement result answered by the rules.
//
// PlayTurn is the whole of it, a function of the rules alone: from the
// tables, the state before (the latest result, which zone 12 and a sector
// such as 4.5 show again), the request and the random source, it makes the
// record, whose `shown` is the state after. Every die roll of the request
// comes from the source passed in, so a source that replays the record's
// rolls gives the same record again.
//
// MovementTurn is the same for one player at a window: it owns the tables
// and keeps the latest result between requests.
#pragma once

#include "common/random_source.h"
#include "movement/movement_choices.h"
#include "movement/movement_request.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"

namespace vantor {

// Runs the rules set of request.rules. A message leaves the state as it
// was: the state after is `before`.
MovementOutcome PlayTurn(const MovementTables& tables,
                         const MovementState& before,
                         const MovementRequest& request, RandomSource& random);

class MovementTurn {
 public:
  // No result yet.
  explicit MovementTurn(MovementTables tables);

  // The latest result, which the next request starts from: the state
  // before that a replay of the next record needs.
  const MovementState& State() const { return state_; }

  // PlayTurn from the latest result; a record's result becomes the latest.
  MovementOutcome Run(const MovementRequest& request, RandomSource& random);

 private:
  MovementTables tables_;
  MovementState state_;
};

}  // namespace vantor
