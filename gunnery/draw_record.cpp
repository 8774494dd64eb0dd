// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/draw_record.h"

#include "gunnery/select_result_row.h"

namespace vantor {

DrawRecord RecordOfCard(const CardTable& cards, const GunneryRequest& request,
                        double factor, std::int16_t card_number,
                        const DeckCount& before) {
  CheckIndex(before.dealt, 0, kCardsPerDeck - 2, "cards dealt since a shuffle");
  const CardRecord& card = cards.Card(card_number, request.firing);
  const int row = SelectResultRow(factor, card);
  // Position 30 is never dealt: the 29th draw shuffles the deck.
  const int dealt =
      before.dealt + 1 == kCardsPerDeck - 1 ? 0 : before.dealt + 1;
  return {.request = request,
          .card_number = card_number,
          .row = row,
          .hull_boxes = card.HullBoxes(request.target, row, request.range),
          .special_text = card.SpecialText(),
          .deck = {.dealt = dealt,
                   .waits_for_shuffle = card.SpecialText() == "Reshuffle"}};
}

}  // namespace vantor
