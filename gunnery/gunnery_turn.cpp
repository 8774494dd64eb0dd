// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/gunnery_turn.h"

#include <utility>

namespace vantor {

std::optional<GunneryRequest> GunneryInputs::Request() const {
  if (!firing || !target || !range) return std::nullopt;
  return GunneryRequest{
      .firing = *firing, .target = *target, .range = *range, .factor = factor};
}

GunneryTurn::GunneryTurn(CardTable cards, RandomSource& random)
    : cards_(std::move(cards)) {
  // The moment the cards are laid out goes into the chance once before the
  // four shuffles, each of which mixes in the clock again.
  random.Reseed();
  for (ShipType t : kAllShipTypes) decks_.ShuffleDeck(t, random);
}

bool GunneryTurn::InputsComplete(const GunneryInputs& inputs) {
  return inputs.Request() && inputs.factor != "0" && !inputs.factor.empty();
}

bool GunneryTurn::InputsChanged(const GunneryInputs& inputs) {
  if (!waitingDeck_ && InputsComplete(inputs)) drawReady_ = true;
  return CanDraw();
}

DeckCount GunneryTurn::Count(ShipType t) const {
  return {.dealt = decks_.Dealt(t), .waits_for_shuffle = waitingDeck_ == t};
}

std::variant<DrawRecord, DrawRefusal> GunneryTurn::Draw(
    const GunneryRequest& request, RandomSource& random) {
  // The factor is not checked here beyond being a number: DRAW stays ready
  // for a factor cleared after the inputs were complete, and "0" deals.
  if (!CanDraw()) return DrawRefusal::kNotReady;
  std::optional<DrawRecord> record = decks_.DrawCard(cards_, request, random);
  if (!record) return DrawRefusal::kFactorNotANumber;
  if (record->deck.waits_for_shuffle) waitingDeck_ = request.firing;
  return *std::move(record);
}

std::optional<ShipType> GunneryTurn::ShuffleWaitingDeck(RandomSource& random) {
  const std::optional<ShipType> deck = waitingDeck_;
  if (!deck) return std::nullopt;
  decks_.ShuffleDeck(*deck, random);
  waitingDeck_.reset();
  return deck;
}

}  // namespace vantor
