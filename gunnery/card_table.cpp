// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/card_table.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vantor {

// Takes over the finished decks, refuses an incomplete or mixed set, and then hands out cards by
// number and ship type. A CardRecord carries no number of its own, so its place in the vector
// alone decides it, and a deck in the wrong order passes these checks.
CardTable::CardTable(std::array<std::vector<CardRecord>, kShipTypes> cards)
    : cards_(std::move(cards)) {
  for (int t = 0; t < kShipTypes; ++t) {
    if (cards_[t].size() != kCardsPerDeck) {
      throw std::invalid_argument("ship type " + std::to_string(t) + " has " +
                                  std::to_string(cards_[t].size()) +
                                  " cards, not 30");
    }
    for (const CardRecord& card : cards_[t]) {
      if (card.Type() != t) {
        throw std::invalid_argument(
            "a card of ship type " + std::to_string(card.Type()) +
            " is among the cards of type " + std::to_string(t));
      }
    }
  }
}

const CardRecord& CardTable::Card(int card_number, ShipType t) const {
  CheckShipType(t);
  CheckIndex(card_number, 1, kCardsPerDeck, "card number");
  // Card 1 is element 0 and card 30 is element 29.
  return cards_[t][card_number - 1];
}

}  // namespace vantor
