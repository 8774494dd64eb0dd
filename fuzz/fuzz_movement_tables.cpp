// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The movement-table parser on any two file contents: either both complete
// tables or an error naming one of the files; never a crash, a hang, or a
// partly read table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/check.h"
#include "fuzz/split_input.h"
#include "movement/movement_tables.h"

using vantor::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const auto texts = vantor::fuzz::SplitInput<2>(data, size);
  const std::string orders_path = "/fuzz/BMDOrdersData.txt";
  const std::string hex_path = "/fuzz/BMDHexData.txt";
  const auto tables =
      vantor::ParseMovementTables(texts[0], texts[1], orders_path, hex_path);
  if (!tables.ok()) {
    Check(tables.error().find(orders_path) != std::string::npos ||
          tables.error().find(hex_path) != std::string::npos);
    return 0;
  }
  Check(tables.error().empty());
  for (int sector = 1; sector <= vantor::kSectors; ++sector) {
    for (const vantor::ShipSize size : vantor::kShipSizesInTableOrder) {
      for (int roll = 1; roll <= vantor::kDieFaces; ++roll) {
        (void)tables.value().orders.At(roll, size, sector);
        (void)tables.value().hex_sides.At(roll, size, sector);
      }
    }
  }
  return 0;
}
