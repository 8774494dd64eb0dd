// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// One request for a movement result and the record that answers it.
//
// A MovementRequest is what the player chose and typed when asking: the
// three choices as types and the six texts exactly as typed, unread. A
// MovementRecord is everything the result shows and the history keeps: the
// choices the result used, the texts the rules read, every die roll made,
// and the die roll, orders and hex side shown. The dice in `rolls` replay
// it: the same tables, the same state before and the same request, rolled
// with those faces, give the same record again (PlayTurn,
// movement/movement_turn.h).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "movement/movement_choices.h"
#include "movement/movement_state.h"

namespace vantor {

// The six facts of the situation, exactly as typed: the Basic rules read
// only the sector.
struct MovementTexts {
  std::string sector;              // on the battle movement display
  std::string zone;                // on the map board
  std::string japanese_ships;      // HF size value, or ships in the formation
  std::string reference_distance;  // to the reference ship
  std::string edge_distance;       // to the SZ or SE edge
  std::string us_ships;            // US ships in the VTR

  bool operator==(const MovementTexts&) const = default;
};

struct MovementRequest {
  RulesSet rules = RulesSet::kBasic;
  // The size chosen; the Standard rules choose their own from the Japanese
  // formation.
  ShipSize ship_size = ShipSize::kLight;
  Mission mission = Mission::kBombardment;
  MovementTexts texts;

  bool operator==(const MovementRequest&) const = default;
};

struct MovementRecord {
  RulesSet rules = RulesSet::kBasic;
  // The texts the rules read, as typed: under the Basic rules the sector
  // alone, the other five empty.
  MovementTexts texts;
  // The size the result used, which the player then sees chosen: the
  // request's under the Basic rules, the formation's under the Standard
  // rules.
  ShipSize ship_size = ShipSize::kLight;
  Mission mission = Mission::kBombardment;
  // Every face the ten-sided die showed for this result, in order: the
  // Basic rules' 1s rolled again, the Standard rules' attempts that found
  // empty orders, and the roll that picks the side with the orders "Ah".
  // Empty when a sector that is not a whole number shows the previous
  // result again.
  std::vector<int> rolls;
  // The die roll, orders and hex side shown, which the next request starts
  // from.
  MovementState shown;

  bool operator==(const MovementRecord&) const = default;
};

// The record, or the message that answers an input mistake (and changes
// nothing).
using MovementOutcome = std::variant<MovementRecord, InputMessage>;

}  // namespace vantor
