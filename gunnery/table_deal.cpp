// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/table_deal.h"

#include <optional>

#include "common/number_text.h"

namespace vantor {

// Turns a deck's count, a request and one uniform into a draw record and keeps no state of its
// own.
std::variant<DrawRecord, DrawRefusal> DealAtTable(const DeckCount& before,
                                                  const GunneryRequest& request,
                                                  const CardTable& cards,
                                                  RandomSource& random) {
  // The bound is 30 - 2 = 28 because the 29th draw sets the count back to 0.
  CheckIndex(before.dealt, 0, kCardsPerDeck - 2, "cards dealt since a shuffle");
  if (before.waits_for_shuffle) return DrawRefusal::kNotReady;
  const std::optional<double> factor = ToNumber(request.factor);
  if (!factor) return DrawRefusal::kFactorNotANumber;
  // Drawn only after the refusals, so a refused request leaves the source where it was.
  const std::int16_t card = DieFromUniform(random.NextUniform(), kCardsPerDeck);
  return RecordOfCard(cards, request, *factor, card, before);
}

}  // namespace vantor
