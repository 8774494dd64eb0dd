// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/card_table.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vantor {

// Takes all the decks at once and throws on the first fault, checking a deck's size before the
// types of its cards. Card can therefore index a deck after checking the card number alone.
CardTable::CardTable(std::array<std::vector<CardRecord>, kShipTypes> cards)
    : cards_(std::move(cards)) {
  for (ShipType t : kAllShipTypes) {
    const std::vector<CardRecord>& deck = cards_[Index(t)];
    if (deck.size() != kCardsPerDeck) {
      throw std::invalid_argument(std::string("ship type ") + Abbreviation(t) +
                                  " has " + std::to_string(deck.size()) +
                                  " cards, not 30");
    }
    for (const CardRecord& card : deck) {
      // A card's type decides its row count and thresholds, so one filed under another type would
      // be read by the wrong rows.
      if (card.Type() != t) {
        throw std::invalid_argument(
            std::string("a card of ship type ") + Abbreviation(card.Type()) +
            " is among the cards of type " + Abbreviation(t));
      }
    }
  }
}

const CardRecord& CardTable::Card(int card_number, ShipType t) const {
  CheckIndex(card_number, 1, kCardsPerDeck, "card number");
  return cards_[Index(t)][card_number - 1];
}

}  // namespace vantor
