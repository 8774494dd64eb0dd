// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/gunnery_turn.h"

#include <utility>

namespace vantor {

GunneryTurn::GunneryTurn(CardTable cards, RandomSource& random)
    : cards_(std::move(cards)) {
  for (ShipType t = 0; t < kShipTypes; ++t) decks_.ShuffleDeck(t, random);
}

bool GunneryTurn::InputsComplete(const GunneryInputs& inputs) {
  return inputs.firing && inputs.target && inputs.range &&
         inputs.factor != "0" && !inputs.factor.empty();
}

bool GunneryTurn::InputsChanged(const GunneryInputs& inputs) {
  if (!waiting_deck_ && InputsComplete(inputs)) draw_ready_ = true;
  return CanDraw();
}

std::variant<DrawResult, DrawRefusal> GunneryTurn::Draw(
    const GunneryInputs& inputs, RandomSource& random) {
  // The factor is not checked here beyond being a number: DRAW stays ready
  // for a factor cleared after the inputs were complete, and "0" deals.
  if (!CanDraw() || !inputs.firing || !inputs.target || !inputs.range) {
    return DrawRefusal::kNotReady;
  }
  std::optional<DrawResult> result =
      decks_.DrawCard(cards_, *inputs.firing, *inputs.target, *inputs.range,
                      inputs.factor, random);
  if (!result) return DrawRefusal::kFactorNotANumber;
  if (result->reshuffle) waiting_deck_ = *inputs.firing;
  return *std::move(result);
}

std::optional<ShipType> GunneryTurn::ShuffleWaitingDeck(RandomSource& random) {
  const std::optional<ShipType> deck = waiting_deck_;
  if (!deck) return std::nullopt;
  decks_.ShuffleDeck(*deck, random);
  waiting_deck_.reset();
  return deck;
}

}  // namespace vantor
