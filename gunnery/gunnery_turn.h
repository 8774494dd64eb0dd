// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// GunneryTurn: the card table of Broadside between one press of a button
// and the next. It owns the cards and the four decks, and knows whether
// DRAW may deal and which deck, if any, waits for its shuffle.
//
// The rules of play at the table:
// - DRAW deals once the player has chosen the firing ship type, the target
//   ship type and the range band, and typed a gunnery factor other than
//   "0" (the text as typed, compared exactly: "00" and " 0" will do). From
//   then on it stays ready whatever the player changes, so a cleared factor
//   is refused when DRAW is pressed, not by disabling DRAW.
// - A card whose special text is "Reshuffle" still hits, and then its deck
//   waits for the player's Shuffle. Until then nothing deals: no change of
//   inputs may deal from a deck the card told the player to shuffle first.
// - Shuffle shuffles the deck that dealt the reshuffle card, whichever
//   firing type the player has selected by then, and DRAW is ready again.
//
// Chance comes in as a RandomSource& on every call that may shuffle. The
// table opens by reseeding once, then shuffling the four decks, BB first:
// loading the cards needs no chance.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "common/random_source.h"
#include "gunnery/card_table.h"
#include "gunnery/decks.h"
#include "gunnery/draw_record.h"
#include "gunnery/ship_type.h"

namespace vantor {

// What the player has chosen and typed so far; an empty option is a group
// with nothing selected.
struct GunneryInputs {
  std::optional<ShipType> firing;
  std::optional<ShipType> target;
  std::optional<RangeBand> range;
  // The gunnery factor as typed.
  std::string factor;

  // The request DRAW makes of them; empty while an option is missing.
  std::optional<GunneryRequest> Request() const;
};

class GunneryTurn {
 public:
  // Takes the cards, reseeds, and shuffles the four decks, BB first.
  GunneryTurn(CardTable cards, RandomSource& random);

  // One option selected in each of the three groups and a factor text that
  // is neither "0" nor "".
  static bool InputsComplete(const GunneryInputs& inputs);

  // The player changed an input. Makes DRAW ready if the inputs are
  // complete and no deck waits; never makes it not ready. Returns
  // CanDraw().
  bool InputsChanged(const GunneryInputs& inputs);

  bool CanDraw() const { return drawReady_ && !waitingDeck_; }
  bool CanShuffle() const { return waitingDeck_.has_value(); }
  // The deck that dealt a reshuffle card and waits for Shuffle.
  std::optional<ShipType> WaitingDeck() const { return waitingDeck_; }

  // How far deck t has gone since its last shuffle, and whether it waits.
  DeckCount Count(ShipType t) const;

  // Deals the next card of the firing type's deck (Decks::DrawCard), and
  // marks that deck waiting when the card says "Reshuffle". Refused, with
  // nothing changed, unless CanDraw(), or when the factor is not a number.
  std::variant<DrawRecord, DrawRefusal> Draw(const GunneryRequest& request,
                                             RandomSource& random);

  // Shuffles the waiting deck and returns its type; DRAW is ready again.
  // Empty, with nothing changed, when no deck waits.
  std::optional<ShipType> ShuffleWaitingDeck(RandomSource& random);

 private:
  CardTable cards_;
  Decks decks_;
  // The inputs were complete once while no deck waited.
  bool drawReady_ = false;
  std::optional<ShipType> waitingDeck_;
};

}  // namespace vantor
