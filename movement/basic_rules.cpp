// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/basic_rules.h"

#include <utility>

namespace vantor {

MovementOutcome RunBasicRules(const MovementState& before,
                              const MovementTables& tables,
                              const MovementRequest& request,
                              RandomSource& random) {
  const std::optional<double> sector = ReadSector(request.texts.sector);
  if (!sector) return InputMessage{kBasicSectorMessage, kDataMissingTitle};
  MovementDie die(random);
  MovementState shown = before;
  // A Basic roll is 2..10, each equally likely: a 1 is rolled again. Every
  // roll ends the loop with chance 9 in 10.
  shown.die_roll = 0;
  while (shown.die_roll <= 1) shown.die_roll = die.Roll();
  LookUpOrders(shown, tables, shown.die_roll, request.ship_size,
               NearestSector(*sector));
  // The record holds the one text the Basic rules read.
  MovementTexts read;
  read.sector = request.texts.sector;
  return MovementRecord{.rules = RulesSet::kBasic,
                        .texts = std::move(read),
                        .ship_size = request.ship_size,
                        .mission = request.mission,
                        .rolls = die.Faces(),
                        .shown = std::move(shown)};
}

}  // namespace vantor
