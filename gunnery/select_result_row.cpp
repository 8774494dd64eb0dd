// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/select_result_row.h"

#include <cstddef>

namespace vantor {

int SelectResultRow(double gp, std::span<const std::int16_t> thresholds) {
  // Row 1 has no lower bound, so its own threshold is never compared.
  int row = 1;
  for (std::size_t k = 1; k < thresholds.size(); ++k) {
    if (gp >= thresholds[k]) row = static_cast<int>(k) + 1;
  }
  return row;
}

int SelectResultRow(double gp, const CardRecord& card) {
  return SelectResultRow(gp, card.Thresholds());
}

}  // namespace vantor
