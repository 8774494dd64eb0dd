// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/decks.h"

#include <stdexcept>
#include <string>

#include "common/number_text.h"

namespace vantor {

void Decks::ShuffleDeck(ShipType t, RandomSource& random) {
  random.Reseed();
  // Each position is drawn on its own; repeats are part of the game.
  std::array<std::int16_t, kCardsPerDeck> order;
  for (auto& card : order) {
    card = DieFromUniform(random.NextUniform(), kCardsPerDeck);
  }
  order_[Index(t)] = order;
  position_[Index(t)] = 1;
}

std::optional<DrawRecord> Decks::DrawCard(const CardTable& cards,
                                          const GunneryRequest& request,
                                          RandomSource& random) {
  const ShipType f = request.firing;
  if (!IsShuffled(f)) {
    throw std::logic_error(std::string("the deck of ship type ") +
                           Abbreviation(f) + " was never shuffled");
  }
  const std::optional<double> gp = ToNumber(request.factor);
  if (!gp) return std::nullopt;

  std::int16_t& position = position_[Index(f)];
  DrawRecord record = RecordOfCard(cards, request, *gp, CardAt(position, f),
                                   DeckCount{.dealt = Dealt(f)});
  // Position 30 is never dealt: the 29th draw reshuffles.
  if (++position == kCardsPerDeck) ShuffleDeck(f, random);
  return record;
}

std::int16_t Decks::Position(ShipType t) const { return position_[Index(t)]; }

int Decks::Dealt(ShipType t) const {
  // The position is one ahead of the count: at position 29, 28 cards are dealt.
  return IsShuffled(t) ? Position(t) - 1 : 0;
}

std::int16_t Decks::CardAt(int position, ShipType t) const {
  CheckIndex(position, 1, kCardsPerDeck, "deck position");
  return order_[Index(t)][position - 1];
}

}  // namespace vantor
