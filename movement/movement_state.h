// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The result Helmplot shows, the reading of the sector text, the table
// lookup that fills a result, and the die the rules roll.
//
// MovementState is the latest result: the die roll, the orders and the hex
// side (0..5 names a side, any other value none; the hex side file holds
// 16-bit values, which HexSideTable checks as it loads them). All three are
// zero or empty before the first request; a request that does not set a
// field leaves its earlier value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/random_source.h"
#include "movement/movement_choices.h"
#include "movement/movement_tables.h"

namespace vantor {

struct MovementState {
  int die_roll = 0;
  std::string orders;
  int facing_side = 0;

  bool operator==(const MovementState&) const = default;
};

// A modal message box with one OK button, answering an input mistake.
struct InputMessage {
  std::string text;
  std::string title;

  bool operator==(const InputMessage&) const = default;
};

// The title of every input message of both rule sets.
inline constexpr char kDataMissingTitle[] = "Data Missing";

// The sector number of a sector text, read once for both rule sets: empty
// when the text is empty, or reads below 1 or above 17, or its number
// overflows (16.6 passes; 17.4 and 0.9 fail; letters read as 0 and fail).
std::optional<double> ReadSector(std::string_view sector_text);

// The sector of the tables nearest a number ReadSector gave, half to even:
// 16.6 is sector 17, 2.5 sector 2 and 3.5 sector 4.
std::int32_t NearestSector(double sector);

// Sets orders and facing_side from the tables at (roll, ship_size, sector).
// A cell outside the tables throws std::out_of_range and leaves state
// unchanged.
void LookUpOrders(MovementState& state, const MovementTables& tables, int roll,
                  ShipSize ship_size, std::int32_t sector);

// The ten-sided die of one request. Each roll reseeds and draws from the
// random source as RollDie does, so every roll of a request comes from the
// source it was given; the faces are kept, in order, for its record.
class MovementDie {
 public:
  explicit MovementDie(RandomSource& random) : random_(random) {}

  int Roll() {
    faces_.push_back(RollDie(random_, kDieFaces));
    return faces_.back();
  }
  const std::vector<int>& Faces() const { return faces_; }

 private:
  RandomSource& random_;
  std::vector<int> faces_;
};

}  // namespace vantor
