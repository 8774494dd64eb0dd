// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_state.h"

#include "common/number_text.h"
#include "common/round_half_even.h"

namespace vantor {

bool IsValidSectorText(std::string_view sector_text) {
  if (sector_text.empty()) return false;
  const std::optional<double> sector = ReadNumber(sector_text);
  return sector && *sector >= 1 && *sector <= kSectors;
}

std::optional<std::int32_t> SectorOfText(std::string_view sector_text) {
  const std::optional<double> number = ReadNumber(sector_text);
  if (!number) return std::nullopt;
  return RoundHalfEven<std::int32_t>(*number);
}

void LookUpOrders(MovementState& state, const MovementTables& tables, int roll,
                  std::int32_t sector) {
  // Both reads come first: a cell outside the tables throws before the
  // state is touched.
  std::string orders = tables.orders.At(roll, state.ship_size, sector);
  const int side = tables.hex_sides.At(roll, state.ship_size, sector);
  state.orders = std::move(orders);
  state.facing_side = side;
}

}  // namespace vantor
