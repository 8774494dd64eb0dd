// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// CardTable: the 120 gunnery cards, 30 card numbers for each of the four
// ship types. Filled once by LoadCardData (gunnery/load_card_data.h), then
// only read: the decks hold card numbers into it.
#pragma once

#include <array>
#include <vector>

#include "gunnery/card_record.h"
#include "gunnery/ship_type.h"

namespace vantor {

class CardTable {
 public:
  // cards[Index(t)][n - 1] is card number n of ship type t. Throws
  // std::invalid_argument unless every type has exactly kCardsPerDeck cards,
  // each of that type: a table is complete or it does not exist.
  explicit CardTable(std::array<std::vector<CardRecord>, kShipTypes> cards);

  // Card card_number (1..30) of type t; throws std::out_of_range for
  // another card number.
  const CardRecord& Card(int card_number, ShipType t) const;

  bool operator==(const CardTable&) const = default;

 private:
  std::array<std::vector<CardRecord>, kShipTypes> cards_;
};

}  // namespace vantor
