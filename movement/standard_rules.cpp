// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/standard_rules.h"

#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "movement/basic_rules.h"
#include "movement/zone_orders.h"

namespace vantor {
namespace {

// The numbers the procedure reads from the six texts.
struct StandardFacts {
  double sector;
  double zone;
  double jap_ships_strict;  // picks the ship size
  double jap_ships;         // read leniently like the rest, for the threshold
  double dist_ref;
  double dist_zone;
  double us_ships;
};

// Empty when a text is empty, the sector lies outside 1..17, a number
// overflows, or the Japanese ships text is not a number as a whole.
std::optional<StandardFacts> ReadFacts(const StandardInputs& inputs) {
  if (!IsValidSectorText(inputs.sector)) return std::nullopt;
  for (const std::string* text :
       {&inputs.zone, &inputs.jap_ships, &inputs.dist_ref, &inputs.dist_zone,
        &inputs.us_ships}) {
    if (text->empty() || !ReadNumber(*text)) return std::nullopt;
  }
  const std::optional<double> jap_ships = ToNumber(inputs.jap_ships);
  if (!jap_ships) return std::nullopt;
  return StandardFacts{.sector = *ReadNumber(inputs.sector),
                       .zone = *ReadNumber(inputs.zone),
                       .jap_ships_strict = *jap_ships,
                       .jap_ships = *ReadNumber(inputs.jap_ships),
                       .dist_ref = *ReadNumber(inputs.dist_ref),
                       .dist_zone = *ReadNumber(inputs.dist_zone),
                       .us_ships = *ReadNumber(inputs.us_ships)};
}

enum class SectorKind {
  kLookUp,     // the die goes straight to the tables
  kThreshold,  // the die is first held against the threshold
  kNotWhole,   // nothing is rolled
};

SectorKind KindOfSector(double sector) {
  for (int s : {1, 2, 3, 10, 11}) {
    if (sector == s) return SectorKind::kLookUp;
  }
  for (int s : {4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17}) {
    if (sector == s) return SectorKind::kThreshold;
  }
  return SectorKind::kNotWhole;
}

// 1 to 8. A roll at or below it gives the orders "Ah".
int StandardThreshold(const StandardFacts& facts) {
  int threshold = 1;
  if (facts.dist_ref > 11) threshold += 3;
  if (facts.dist_zone < 11) threshold += 2;
  if (std::floor(facts.jap_ships / 3) > facts.us_ships) threshold += 2;
  return threshold;
}

bool HasAnyOrders(const OrdersTable& orders, int ship_size, int sector) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    if (!orders.At(roll, ship_size, sector).empty()) return true;
  }
  return false;
}

}  // namespace

StandardOutcome RunStandardRules(const MovementState& state,
                                 const MovementTables& tables,
                                 const StandardInputs& inputs,
                                 RandomSource& random) {
  const std::optional<StandardFacts> facts = ReadFacts(inputs);
  if (!facts) return InputMessage{kStandardInputMessage, kDataMissingTitle};

  // The size of the Japanese formation picks the ship size, and it stays
  // picked after this request.
  const int ship_size = facts->jap_ships_strict < 3 ? 0 : 1;
  MovementState start = state;
  start.ship_size = ship_size;

  const SectorKind kind = KindOfSector(facts->sector);
  if (kind == SectorKind::kNotWhole) return StandardResult{start, ship_size};

  // An empty orders entry sends the procedure back for fresh rolls. The
  // inputs are the same on every attempt, so the sector, the ship size and
  // the threshold are too, and each attempt is one independent roll of
  // 1..10:
  // - a threshold sector ends on any roll at or below the threshold, which
  //   is at least 1, so every attempt ends with a chance of at least 1 in
  //   10 whatever the tables hold;
  // - a lookup sector ends on a roll whose entry is not empty. If one of
  //   its ten entries for this ship size holds orders, every attempt ends
  //   with a chance of at least 1 in 10; if none does, no attempt can ever
  //   end, and that is the one case answered here, before any roll.
  // So whenever the loop starts, the chance that it is still running after
  // n attempts is at most 0.9^n: it ends, with no cap on attempts needed.
  const int sector = static_cast<int>(facts->sector);
  if (kind == SectorKind::kLookUp &&
      !HasAnyOrders(tables.orders, ship_size, sector)) {
    return InputMessage{kNoOrdersMessage, kDataMissingTitle};
  }
  // A lookup sector has no threshold test: no roll is at or below 0.
  const int threshold =
      kind == SectorKind::kThreshold ? StandardThreshold(*facts) : 0;
  while (true) {
    // A discarded attempt leaves nothing behind: each starts afresh.
    MovementState next = start;
    next.die_roll = RollDie(random, kDieFaces);
    if (next.die_roll <= threshold) {
      AssignZoneOrders(next, facts->zone, random);
      return StandardResult{next, ship_size};
    }
    LookUpOrders(next, tables, next.die_roll, sector);
    if (!next.orders.empty()) return StandardResult{next, ship_size};
  }
}

}  // namespace vantor
