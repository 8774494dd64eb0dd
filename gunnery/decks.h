// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Decks: the four shuffled gunnery decks of the gunnery window.
//
// Each ship type has a deck of kCardsPerDeck positions (DeckOrder), each
// holding a card number 1..30 into the CardTable, and a position
// (DeckPosition) naming the card the next draw of that type takes. A shuffle
// draws every position on its own, so a deck may hold a card number several
// times and lack others. After the 29th draw since a shuffle a deck is
// shuffled again by itself: position 30 is never dealt.
//
// A default-constructed Decks is not yet shuffled (Position() is 0 and every
// card is 0); the table shuffles BB, CA, CL, DD in that order as it opens.
// Drawing from a deck that was never shuffled throws std::logic_error. A
// wrong position throws std::out_of_range.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/random_source.h"
#include "gunnery/card_table.h"
#include "gunnery/draw_record.h"
#include "gunnery/ship_type.h"

namespace vantor {

class Decks {
 public:
  // Reseeds once, then fills positions 1..30 of deck t with
  // DieFromUniform(random.NextUniform(), 30) each, and sets its position to 1.
  void ShuffleDeck(ShipType t, RandomSource& random);

  // Deals the next card of the request's firing deck. The factor text is
  // read with ToNumber; if it refuses the text (for example "abc", "12x",
  // "1E999", ""), the result is empty and nothing changes. Otherwise the
  // firing deck advances by one (only that deck), and is shuffled with
  // random when it reaches position 30; a "Reshuffle" card advances the deck
  // like any other. The record's count says whether the card asks for a
  // shuffle; the decks do not hold a draw back for it (GunneryTurn does).
  std::optional<DrawRecord> DrawCard(const CardTable& cards,
                                     const GunneryRequest& request,
                                     RandomSource& random);

  // The position (1..29 between draws) of the card deck t deals next;
  // 0 before its first shuffle.
  std::int16_t Position(ShipType t) const;

  // The card number at position 1..30 of deck t; 0 before its first shuffle.
  std::int16_t CardAt(int position, ShipType t) const;

  bool IsShuffled(ShipType t) const { return Position(t) != 0; }

  // Cards deck t has dealt since its last shuffle (0..28); 0 before its
  // first shuffle.
  int Dealt(ShipType t) const;

  bool operator==(const Decks&) const = default;

 private:
  // order_[Index(t)][position - 1]
  std::array<std::array<std::int16_t, kCardsPerDeck>, kShipTypes> order_{};
  std::array<std::int16_t, kShipTypes> position_{};
};

}  // namespace vantor
