// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/testing/card_file_fixture.h"

#include <stdexcept>

#include "common/testing/scripted_random_source.h"
#include "gunnery/load_card_data.h"

namespace vantor::testing {

// Writes card files whose numbers carry their own position, loads them through ParseCardData, and
// turns lists of wanted cards into the uniforms that deal them. EncodedCardTable has
// EncodedCardFile write each type's text before parsing, while ScriptedDecks joins the output of
// DeckUniforms in shuffle order.
std::int16_t Encoded(int card, int row, int table, int band) {
  // Row 10 carries into the thousands, yet values stay distinct: card 1 row 10 starts at 2000,
  // card 2 row 1 at 2100. The largest, 30000 + 1000 + 30 + 2 = 31032, still fits in 16 bits.
  return static_cast<std::int16_t>(card * 1000 + row * 100 + table * 10 + band);
}

std::int16_t Encoded(int card, int row, int table, RangeBand band) {
  return Encoded(card, row, table, static_cast<int>(Index(band)));
}

std::string EncodedSpecialText(ShipType t, int card) {
  return std::string(Abbreviation(t)) + " card " + std::to_string(card);
}

std::string EncodedCardFile(ShipType t, const CardFileLayout& layout) {
  std::string text;
  for (int card = 1; card <= layout.cards; ++card) {
    for (int row = 1; row <= RowsFor(t); ++row) {
      for (int item = 0; item < 12; ++item) {
        if (item > 0) text += layout.separator;
        // Item 7 gives table 7 / 3 = 2 (vs CA) and band 7 % 3 = 1 (Medium).
        text += std::to_string(Encoded(card, row, item / 3, item % 3));
      }
      text += layout.line_end;
    }
    const auto special = layout.special_texts.find(card);
    // Looked up by presence, not content, so an empty replacement text is written as an empty
    // line.
    text += special != layout.special_texts.end() ? special->second
                                                  : EncodedSpecialText(t, card);
    text += layout.line_end;
  }
  return text;
}

std::array<std::string, kShipTypes> EncodedCardFiles() {
  std::array<std::string, kShipTypes> files;
  for (ShipType t : kAllShipTypes) files[Index(t)] = EncodedCardFile(t);
  return files;
}

CardTable EncodedCardTable(
    const std::array<CardFileLayout, kShipTypes>& layouts) {
  std::array<std::string, kShipTypes> files;
  for (ShipType t : kAllShipTypes) {
    files[Index(t)] = EncodedCardFile(t, layouts[Index(t)]);
  }
  Result<CardTable> table = ParseCardData(files, MessagePaths());
  if (!table) throw std::runtime_error(table.error());
  return std::move(table).value();
}

std::array<std::string, kShipTypes> MessagePaths() {
  std::array<std::string, kShipTypes> paths;
  for (std::size_t t = 0; t < kShipTypes; ++t) {
    paths[t] = std::string("/cards/") + kCardFileNames[t];
  }
  return paths;
}

std::vector<float> DeckUniforms(const std::vector<int>& cards) {
  std::vector<float> uniforms;
  for (int position = 0; position < kCardsPerDeck; ++position) {
    // Entries after the 30th are ignored.
    const int card =
        position < static_cast<int>(cards.size()) ? cards[position] : 1;
    uniforms.push_back(
        ScriptedRandomSource::UniformForFace(card, kCardsPerDeck));
  }
  return uniforms;
}

ScriptedRandomSource ScriptedDecks(
    const std::vector<std::vector<int>>& shuffles) {
  std::vector<float> uniforms;
  for (const std::vector<int>& cards : shuffles) {
    const std::vector<float> deck = DeckUniforms(cards);
    // Each list fills exactly 30 uniforms, so the second shuffle starts at the 31st.
    uniforms.insert(uniforms.end(), deck.begin(), deck.end());
  }
  return ScriptedRandomSource(std::move(uniforms));
}

}  // namespace vantor::testing
