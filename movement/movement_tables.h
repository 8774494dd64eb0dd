// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The two movement tables of the battle movement display and their loader.
//
// OrdersTable gives the movement orders text and HexSideTable the hex side
// the formation faces, both indexed by die roll (1..10), ship size (Light,
// Heavy) and sector (1..17). They are read from two data files of 340
// lines each, BMDOrdersData.txt and BMDHexData.txt, in the same order:
// sector 1..17 outermost, then Light before Heavy, then die roll 1..10.
//
// A loaded MovementTables is always complete: the loader returns either both
// full tables or an error, never part of one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"
#include "movement/data_file_names.h"
#include "movement/movement_choices.h"

namespace vantor {

inline constexpr int kSectors = 17, kShipSizes = 2, kDieFaces = 10,
                     kTableLines = 340;

// The orders file, then the hex side file: kTableFileNames, listed in
// movement/CMakeLists.txt.
inline constexpr const char* kOrdersFileName = kTableFileNames[0];
inline constexpr const char* kHexFileName = kTableFileNames[1];

// Where line L (1..340) of either data file lands in the tables.
struct TableCell {
  int die_roll;  // 1..10
  ShipSize ship_size;
  int sector;  // 1..17
};
TableCell CellOfLine(int line);

// Whether die_roll, ship_size and sector name a cell of the tables.
bool IsTableCell(int die_roll, ShipSize ship_size, int sector);

// Orders texts; an entry may be empty (the Standard rules then roll again),
// and an entry of blanks is not empty.
class OrdersTable {
 public:
  // Throws std::out_of_range unless IsTableCell(die_roll, ship_size, sector).
  const std::string& At(int die_roll /*1..10*/, ShipSize ship_size,
                        int sector /*1..17*/) const;
  void Set(int die_roll, ShipSize ship_size, int sector, std::string orders);

 private:
  std::array<std::string, kTableLines> entries_;
};

// Hex sides; 0..5 name a side of the hexagon, any other value none.
class HexSideTable {
 public:
  // Throws std::out_of_range unless IsTableCell(die_roll, ship_size, sector).
  std::int16_t At(int die_roll, ShipSize ship_size, int sector) const;
  void Set(int die_roll, ShipSize ship_size, int sector, std::int16_t side);

 private:
  std::array<std::int16_t, kTableLines> entries_{};
};

struct MovementTables {
  OrdersTable orders;
  HexSideTable hex_sides;
};

// Reads directory/BMDOrdersData.txt and directory/BMDHexData.txt. Errors
// name the file by its full path and, where it applies, the line and its
// text: a missing or unreadable file, a file with fewer than 340 lines, a
// hex side beyond the 16-bit range.
Result<MovementTables> LoadMovementTables(
    const std::filesystem::path& directory);

// The same from decoded text (only "\n" line ends, as DecodeText gives);
// the paths are used in the error messages only.
Result<MovementTables> ParseMovementTables(std::string_view orders_text,
                                           std::string_view hex_text,
                                           const std::string& orders_path,
                                           const std::string& hex_path);

}  // namespace vantor
