// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/load_card_data.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/text_file.h"
#include "gunnery/card_file_reader.h"

namespace vantor {
Result<CardTable> ParseCardData(
    const std::array<std::string, kShipTypes>& texts,
    const std::array<std::string, kShipTypes>& file_paths_for_messages) {
  std::vector<CardFileReader> readers;
  readers.reserve(kShipTypes);
  for (ShipType t : kAllShipTypes) {
    // Decoding decoded text changes nothing, so raw contents work as well.
    readers.emplace_back(t, DecodeText(texts[Index(t)]),
                         file_paths_for_messages[Index(t)]);
  }

  std::array<std::vector<CardRecord>, kShipTypes> cards;
  std::array<std::vector<CardRow>, kShipTypes> rows;
  for (int card = 1; card <= kCardsPerDeck; ++card) {
    for (ShipType t : kAllShipTypes) {
      Result<std::vector<CardRow>> read = readers[Index(t)].ReadRows(card);
      if (!read) return Result<CardTable>::Fail(read.error());
      rows[Index(t)] = std::move(read).value();
    }
    for (ShipType t : kAllShipTypes) {
      Result<std::string> text = readers[Index(t)].ReadSpecialText(card);
      if (!text) return Result<CardTable>::Fail(text.error());
      cards[Index(t)].emplace_back(t, std::move(rows[Index(t)]),
                                   std::move(text).value());
    }
  }

  // The thresholds come with every CardRecord from GunneryThresholds.
  return Result<CardTable>::Ok(CardTable(std::move(cards)));
}

Result<CardTable> LoadCardData(const std::filesystem::path& directory) {
  std::array<std::string, kShipTypes> texts;
  std::array<std::string, kShipTypes> paths;
  // All four files are opened before any card is read.
  for (std::size_t t = 0; t < kShipTypes; ++t) {
    Result<std::string> text = ReadTextFile(directory, kCardFileNames[t]);
    if (!text) return Result<CardTable>::Fail(text.error());
    texts[t] = std::move(text).value();
    paths[t] = DataFilePath(directory, kCardFileNames[t]);
  }
  return ParseCardData(texts, paths);
}

}  // namespace vantor
