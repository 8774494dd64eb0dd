// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_turn.h"

#include <utility>

#include "movement/basic_rules.h"

namespace vantor {

// Answers a request by handing the stored state and tables to the chosen rules set and keeping the
// state that comes back. A message returns before state_ is assigned, so the next request still
// starts from the last result.
bool ReadsForcesInformation(RulesSet rules) {
  return rules == RulesSet::kStandard;
}

MovementTurn::MovementTurn(MovementTables tables)
    : tables_(std::move(tables)) {}

TurnOutcome MovementTurn::Run(const StandardInputs& texts,
                              RandomSource& random) {
  if (rules_ == RulesSet::kBasic) {
    BasicOutcome outcome = RunBasicRules(state_, tables_, texts.sector, random);
    if (auto* message = std::get_if<InputMessage>(&outcome)) {
      return std::move(*message);
    }
    state_ = std::get<MovementState>(std::move(outcome));
    return TurnResult{state_, std::nullopt};
  }
  StandardOutcome outcome = RunStandardRules(state_, tables_, texts, random);
  if (auto* message = std::get_if<InputMessage>(&outcome)) {
    return std::move(*message);
  }
  auto& result = std::get<StandardResult>(outcome);
  // Only the state is moved out of result, so selected_ship_size can still be read in the next
  // statement.
  state_ = std::move(result.state);
  return TurnResult{state_, result.selected_ship_size};
}

}  // namespace vantor
