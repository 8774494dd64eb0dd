// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// One player's requests for movement results: what the player has chosen
// (the rules set, the ship size, the Japanese mission), the latest result,
// which the next request starts from, and the rules that answer a request.
//
// The window tells a MovementTurn what the player chose, hands it the typed
// texts when Get Result is pressed, and shows what comes back; every check
// and every roll is made here. The turn owns its tables. The random source
// is passed to each request and is only used during it.
#pragma once

#include <optional>
#include <variant>

#include "common/random_source.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"
#include "movement/standard_rules.h"

namespace vantor {

// The two rules sets, in the order the window offers them.
enum class RulesSet { kBasic, kStandard };

// Whether the rules set reads the zone and the forces information; the
// Basic rules read only the sector.
bool ReadsForcesInformation(RulesSet rules);

// A request answered: the state to show, which is now the turn's state, and
// under the Standard rules the ship size they selected from the Japanese
// formation (the Basic rules select none), which the player then sees
// selected.
struct TurnResult {
  MovementState state;
  std::optional<int> selected_ship_size;

  bool operator==(const TurnResult&) const = default;
};
using TurnOutcome = std::variant<TurnResult, InputMessage>;

class MovementTurn {
 public:
  // The Basic rules, Light, Bombardment, and no result yet.
  explicit MovementTurn(MovementTables tables);

  void SetRules(RulesSet rules) { rules_ = rules; }
  RulesSet Rules() const { return rules_; }

  // 0 Light, 1 Heavy. Later requests use it until the Standard rules select
  // a size of their own.
  void SetShipSize(int ship_size) { state_.ship_size = ship_size; }
  // 0 Bombardment, 1 Attack Trnspts.
  void SetMission(int mission) { state_.mission = mission; }

  // The latest result, with the ship size and mission now chosen.
  const MovementState& State() const { return state_; }

  // Runs the chosen rules on the texts as the player typed them (the Basic
  // rules read only texts.sector), rolling with random. A result becomes the
  // turn's state; a message leaves everything as it was.
  TurnOutcome Run(const StandardInputs& texts, RandomSource& random);

 private:
  MovementTables tables_;
  RulesSet rules_ = RulesSet::kBasic;
  MovementState state_;
};

}  // namespace vantor
