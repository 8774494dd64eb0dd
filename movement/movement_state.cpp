// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_state.h"

#include "common/number_text.h"
#include "common/round_half_even.h"

namespace vantor {

std::optional<double> ReadSector(std::string_view sector_text) {
  if (sector_text.empty()) return std::nullopt;
  const std::optional<double> sector = ReadNumber(sector_text);
  if (!sector || *sector < 1 || *sector > kSectors) return std::nullopt;
  return sector;
}

std::int32_t NearestSector(double sector) {
  // Within 1..17 the rounding always fits.
  return RoundHalfEven<std::int32_t>(sector).value_or(0);
}

void LookUpOrders(MovementState& state, const MovementTables& tables, int roll,
                  ShipSize ship_size, std::int32_t sector) {
  // Both reads come first: a cell outside the tables throws before the
  // state is touched.
  std::string orders = tables.orders.At(roll, ship_size, sector);
  const int side = tables.hex_sides.At(roll, ship_size, sector);
  state.orders = std::move(orders);
  state.facing_side = side;
}

}  // namespace vantor
