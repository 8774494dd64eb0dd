// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/standard_rules.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/number_text.h"
#include "movement/zone_orders.h"

namespace vantor {
namespace {

// The numbers the procedure reads from the six texts, each text read once:
// the Japanese ships both strictly and leniently.
struct StandardFacts {
  double sector;
  double zone;
  double japanese_ships_strict;  // chooses the ship size
  double japanese_ships;         // read leniently like the rest: threshold
  double reference_distance;
  double edge_distance;
  double us_ships;
};

// The lenient reading of a text that must not be empty.
std::optional<double> ReadFilled(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return ReadNumber(text);
}

// Empty when a text is empty, the sector lies outside 1..17, a number
// overflows, or the Japanese ships text is not a number as a whole.
std::optional<StandardFacts> ReadFacts(const MovementTexts& texts) {
  const std::optional<double> sector = ReadSector(texts.sector);
  const std::optional<double> zone = ReadFilled(texts.zone);
  const std::optional<double> japanese_ships_strict =
      ToNumber(texts.japanese_ships);
  const std::optional<double> japanese_ships = ReadFilled(texts.japanese_ships);
  const std::optional<double> reference_distance =
      ReadFilled(texts.reference_distance);
  const std::optional<double> edge_distance = ReadFilled(texts.edge_distance);
  const std::optional<double> us_ships = ReadFilled(texts.us_ships);
  if (!sector || !zone || !japanese_ships_strict || !japanese_ships ||
      !reference_distance || !edge_distance || !us_ships) {
    return std::nullopt;
  }
  return StandardFacts{.sector = *sector,
                       .zone = *zone,
                       .japanese_ships_strict = *japanese_ships_strict,
                       .japanese_ships = *japanese_ships,
                       .reference_distance = *reference_distance,
                       .edge_distance = *edge_distance,
                       .us_ships = *us_ships};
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
  if (facts.reference_distance > 11) threshold += 3;
  if (facts.edge_distance < 11) threshold += 2;
  if (std::floor(facts.japanese_ships / 3) > facts.us_ships) threshold += 2;
  return threshold;
}

bool HasAnyOrders(const OrdersTable& orders, ShipSize ship_size, int sector) {
  for (int roll = 1; roll <= kDieFaces; ++roll) {
    if (!orders.At(roll, ship_size, sector).empty()) return true;
  }
  return false;
}

}  // namespace

MovementOutcome RunStandardRules(const MovementState& before,
                                 const MovementTables& tables,
                                 const MovementRequest& request,
                                 RandomSource& random) {
  const std::optional<StandardFacts> facts = ReadFacts(request.texts);
  if (!facts) return InputMessage{kStandardInputMessage, kDataMissingTitle};

  // The size of the Japanese formation chooses the ship size, and the
  // player sees it chosen after this request.
  const ShipSize ship_size =
      facts->japanese_ships_strict < 3 ? ShipSize::kLight : ShipSize::kHeavy;
  MovementDie die(random);
  const auto record = [&](MovementState shown) {
    return MovementRecord{.rules = RulesSet::kStandard,
                          .texts = request.texts,
                          .ship_size = ship_size,
                          .mission = request.mission,
                          .rolls = die.Faces(),
                          .shown = std::move(shown)};
  };

  const SectorKind kind = KindOfSector(facts->sector);
  if (kind == SectorKind::kNotWhole) return record(before);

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
    MovementState next = before;
    next.die_roll = die.Roll();
    if (next.die_roll <= threshold) {
      AssignZoneOrders(next, facts->zone, request.mission, die);
      return record(std::move(next));
    }
    LookUpOrders(next, tables, next.die_roll, ship_size, sector);
    if (!next.orders.empty()) return record(std::move(next));
  }
}

}  // namespace vantor
