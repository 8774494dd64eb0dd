// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Test tables whose entries tell where they are, so a lookup in the wrong
// cell shows in the failure message.
#pragma once

#include <functional>
#include <string>

#include "movement/movement_tables.h"

namespace vantor::testing {

// "sector S size Z roll R", Z being 0 for Light and 1 for Heavy.
inline std::string PositionOrders(int die_roll, ShipSize ship_size,
                                  int sector) {
  return "sector " + std::to_string(sector) + " size " +
         std::to_string(static_cast<int>(ship_size)) + " roll " +
         std::to_string(die_roll);
}

// A side that differs between neighbouring rolls and ship sizes.
inline std::int16_t PositionSide(int die_roll, ShipSize ship_size, int sector) {
  return static_cast<std::int16_t>(
      (die_roll + static_cast<int>(ship_size) + sector) % 6);
}

// Every cell holds PositionOrders and PositionSide.
inline MovementTables PositionTables() {
  MovementTables tables;
  for (int line = 1; line <= kTableLines; ++line) {
    const TableCell c = CellOfLine(line);
    tables.orders.Set(c.die_roll, c.ship_size, c.sector,
                      PositionOrders(c.die_roll, c.ship_size, c.sector));
    tables.hex_sides.Set(c.die_roll, c.ship_size, c.sector,
                         PositionSide(c.die_roll, c.ship_size, c.sector));
  }
  return tables;
}

// count lines, line L (from 1) being line_of(L), each ended by "\n".
inline std::string LinesText(int count,
                             const std::function<std::string(int)>& line_of) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += line_of(line) + "\n";
  return text;
}

}  // namespace vantor::testing
