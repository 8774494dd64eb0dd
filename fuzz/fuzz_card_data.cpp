// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The card-file parser on any four file contents: either a complete card
// table with the fixed thresholds, or an error naming one of the files;
// never a crash, a hang, or a partly read table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/check.h"
#include "fuzz/split_input.h"
#include "gunnery/gunnery_thresholds.h"
#include "gunnery/load_card_data.h"

using vantor::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const auto texts = vantor::fuzz::SplitInput<vantor::kShipTypes>(data, size);
  const std::array<std::string, vantor::kShipTypes> paths = {
      "/fuzz/BBData.txt", "/fuzz/CAData.txt", "/fuzz/CLData.txt",
      "/fuzz/LightData.txt"};
  const auto table = vantor::ParseCardData(texts, paths);
  if (!table.ok()) {
    bool names_a_file = false;
    for (const auto& path : paths) {
      names_a_file |= table.error().find(path) != std::string::npos;
    }
    Check(names_a_file);
    return 0;
  }
  Check(table.error().empty());
  for (vantor::ShipType t : vantor::kAllShipTypes) {
    const auto thresholds = vantor::GunneryThresholds(t);
    for (int card = 1; card <= vantor::kCardsPerDeck; ++card) {
      const vantor::CardRecord& record = table.value().Card(card, t);
      Check(record.Rows() == vantor::RowsFor(t));
      for (int row = 1; row <= record.Rows(); ++row) {
        Check(record.Threshold(row) == thresholds[row - 1]);
        for (vantor::RangeBand r : vantor::kAllRangeBands) {
          for (vantor::ShipType g : vantor::kAllShipTypes) {
            (void)record.HullBoxes(g, row, r);
          }
        }
      }
    }
  }
  return 0;
}
