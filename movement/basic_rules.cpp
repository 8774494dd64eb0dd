// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/basic_rules.h"

namespace vantor {

BasicOutcome RunBasicRules(const MovementState& state,
                           const MovementTables& tables,
                           std::string_view sector_text, RandomSource& random) {
  if (!IsValidSectorText(sector_text)) {
    return InputMessage{kBasicSectorMessage, kDataMissingTitle};
  }
  // A valid sector text reads as a number from 1 to 17.
  const std::int32_t sector = *SectorOfText(sector_text);
  MovementState next = state;
  // A Basic roll is 2..10, each equally likely: a 1 is rolled again. Every
  // roll ends the loop with chance 9 in 10.
  next.die_roll = 0;
  while (next.die_roll <= 1) next.die_roll = RollDie(random, kDieFaces);
  LookUpOrders(next, tables, next.die_roll, sector);
  return next;
}

}  // namespace vantor
