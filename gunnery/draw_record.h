// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What a draw is asked, and the record of what it dealt.
//
// A GunneryRequest is one press of DRAW: the three choices as types and the
// gunnery factor exactly as the player typed it. A DrawRecord is everything
// the window shows and the history logs of that draw: the request, the card,
// its row, the hull boxes, the special text, and how far the firing deck has
// gone afterwards (DeckCount). The record never holds the order of the cards
// still to come: that stays hidden, as the face-down deck is in the game.
//
// A deck's count is the whole of what anyone needs to know of a deck to
// follow the rules from one draw to the next: a deck shuffles itself after
// its 29th draw since its last shuffle, and a card whose special text is
// exactly "Reshuffle" makes it wait for the player's Shuffle. A freshly
// shuffled deck is a default DeckCount.
#pragma once

#include <cstdint>
#include <string>

#include "gunnery/card_table.h"
#include "gunnery/ship_type.h"

namespace vantor {

struct GunneryRequest {
  ShipType firing;
  ShipType target;
  RangeBand range;
  // The gunnery factor as typed; read with ToNumber when the card is dealt.
  std::string factor;

  bool operator==(const GunneryRequest&) const = default;
};

struct DeckCount {
  // Cards dealt since the deck's last shuffle: 0..28.
  int dealt = 0;
  // The last card dealt said "Reshuffle": nothing deals from the deck until
  // the player presses Shuffle.
  bool waits_for_shuffle = false;

  // The draws left until the deck shuffles itself again (29..1), counting
  // the draw that does.
  int DrawsBeforeReshuffle() const { return kCardsPerDeck - 1 - dealt; }

  bool operator==(const DeckCount&) const = default;
};

// Why pressing DRAW dealt no card.
enum class DrawRefusal {
  // DRAW is not ready: the inputs were never complete, or the deck waits for
  // its shuffle. Nothing to tell the player; DRAW shows as disabled.
  kNotReady,
  // The gunnery factor is not a number (ToNumber refuses it); the player
  // must be told.
  kFactorNotANumber,
};

struct DrawRecord {
  GunneryRequest request;
  // The card dealt (1..30, as in its card file) and the row of it the factor
  // picked (1..RowsFor(request.firing)).
  std::int16_t card_number = 0;
  int row = 0;
  std::int16_t hull_boxes = 0;
  // Exactly as the card file holds it; may be empty.
  std::string special_text;
  // The firing deck after the draw. Its count is 0 when this was the 29th
  // draw since its shuffle, so it shuffled itself; it waits for Shuffle when
  // the card said "Reshuffle" (both at once, too).
  DeckCount deck;

  bool DeckShuffledItself() const { return deck.dealt == 0; }

  bool operator==(const DrawRecord&) const = default;
};

// The record of dealing card card_number of the firing deck, whose count
// was `before`, for a request whose factor reads as factor. Throws
// std::out_of_range for a card number outside 1..30 or a count outside
// 0..28.
DrawRecord RecordOfCard(const CardTable& cards, const GunneryRequest& request,
                        double factor, std::int16_t card_number,
                        const DeckCount& before);

}  // namespace vantor
