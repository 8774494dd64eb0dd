// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/decks.h"

#include <stdexcept>
#include <string>

#include "common/number_text.h"
#include "gunnery/select_result_row.h"

namespace vantor {

// Keeps a card order and a position for each ship type and deals from them. A shuffle fills the
// order and puts the position at 1; a draw checks its arguments and the factor text first, then
// looks up the card at the position, picks its row, and only then moves the position on. Position
// 0 marks a deck that was never shuffled, so each deck needs one shuffle before its first draw.
void Decks::ShuffleDeck(ShipType t, RandomSource& random) {
  CheckShipType(t);
  random.Reseed();
  // Each position is drawn on its own; repeats are part of the game.
  std::array<std::int16_t, kCardsPerDeck> order;
  for (auto& card : order) {
    card = DieFromUniform(random.NextUniform(), kCardsPerDeck);
  }
  // Stored whole, so an exception while drawing leaves the old order in place.
  order_[t] = order;
  position_[t] = 1;
}

std::optional<DrawResult> Decks::DrawCard(const CardTable& cards, ShipType f,
                                          ShipType g, RangeBand r,
                                          std::string_view factor_text,
                                          RandomSource& random) {
  CheckShipType(f, "firing ship type");
  CheckShipType(g, "target ship type");
  CheckRangeBand(r);
  if (!IsShuffled(f)) {
    throw std::logic_error("the deck of ship type " + std::to_string(f) +
                           " was never shuffled");
  }
  const std::optional<double> gp = ToNumber(factor_text);
  if (!gp) return std::nullopt;

  const std::int16_t card_number = CardAt(position_[f], f);
  const CardRecord& card = cards.Card(card_number, f);
  const int row = SelectResultRow(*gp, card);
  DrawResult result{card.HullBoxes(g, row, r),
                    card.SpecialText(),
                    card.SpecialText() == "Reshuffle",
                    card_number,
                    row,
                    false};

  // Position 30 is never dealt: the 29th draw reshuffles.
  if (++position_[f] == kCardsPerDeck) {
    // Puts the position back to 1, so the 30 reached here never outlasts the call.
    ShuffleDeck(f, random);
    result.deck_reshuffled = true;
  }
  return result;
}

std::int16_t Decks::Position(ShipType t) const {
  CheckShipType(t);
  return position_[t];
}

int Decks::Dealt(ShipType t) const {
  // The position is one ahead of the count: at position 29, 28 cards are dealt.
  return IsShuffled(t) ? Position(t) - 1 : 0;
}

int Decks::DrawsBeforeReshuffle(ShipType t) const {
  return IsShuffled(t) ? kCardsPerDeck - Position(t) : 0;
}

std::int16_t Decks::CardAt(int position, ShipType t) const {
  CheckShipType(t);
  CheckIndex(position, 1, kCardsPerDeck, "deck position");
  return order_[t][position - 1];
}

}  // namespace vantor
