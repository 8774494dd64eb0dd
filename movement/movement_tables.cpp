// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_tables.h"

#include <stdexcept>

#include "common/number_text.h"
#include "common/round_half_even.h"
#include "common/text_file.h"

namespace vantor {
namespace {

constexpr int kLinesPerSector = kShipSizes * kDieFaces;

// Light's lines come first in each sector.
int SizeIndex(ShipSize ship_size) { return static_cast<int>(ship_size); }

// The position of a cell in the files, counting from 0.
int LineIndex(int die_roll, ShipSize ship_size, int sector) {
  if (!IsTableCell(die_roll, ship_size, sector)) {
    throw std::out_of_range("No movement table cell for die roll " +
                            std::to_string(die_roll) + ", ship size " +
                            std::to_string(SizeIndex(ship_size)) + ", sector " +
                            std::to_string(sector) + ".");
  }
  return (sector - 1) * kLinesPerSector + SizeIndex(ship_size) * kDieFaces +
         (die_roll - 1);
}

// A hex line reads like a number typed by a player: leniently, so blanks,
// letters and an empty line give 0, then rounded half to even.
std::optional<std::int16_t> HexSideOfLine(std::string_view line) {
  const std::optional<double> number = ReadNumber(line);
  if (!number) return std::nullopt;
  return RoundHalfEven<std::int16_t>(*number);
}

// A line quoted in a message; a runaway line is cut short.
std::string Quoted(std::string_view line) { return QuotedExcerpt(line, 60); }

[[gnu::cold]]
std::string ShortFileError(const std::string& path, int lines) {
  std::string count = "only " + std::to_string(lines) + " lines";
  if (lines == 0) count = "no lines";
  if (lines == 1) count = "only 1 line";
  return path + " has " + count + "; it needs " + std::to_string(kTableLines) +
         ", one for each sector, ship size and die roll.";
}

}  // namespace

TableCell CellOfLine(int line) {
  return {(line - 1) % kDieFaces + 1,
          kShipSizesInTableOrder[((line - 1) / kDieFaces) % kShipSizes],
          (line - 1) / kLinesPerSector + 1};
}

bool IsTableCell(int die_roll, ShipSize ship_size, int sector) {
  // A ShipSize cast from a number may name neither size.
  return die_roll >= 1 && die_roll <= kDieFaces &&
         (ship_size == ShipSize::kLight || ship_size == ShipSize::kHeavy) &&
         sector >= 1 && sector <= kSectors;
}

const std::string& OrdersTable::At(int die_roll, ShipSize ship_size,
                                   int sector) const {
  return entries_[LineIndex(die_roll, ship_size, sector)];
}

void OrdersTable::Set(int die_roll, ShipSize ship_size, int sector,
                      std::string orders) {
  entries_[LineIndex(die_roll, ship_size, sector)] = std::move(orders);
}

std::int16_t HexSideTable::At(int die_roll, ShipSize ship_size,
                              int sector) const {
  return entries_[LineIndex(die_roll, ship_size, sector)];
}

void HexSideTable::Set(int die_roll, ShipSize ship_size, int sector,
                       std::int16_t side) {
  entries_[LineIndex(die_roll, ship_size, sector)] = side;
}

Result<MovementTables> ParseMovementTables(std::string_view orders_text,
                                           std::string_view hex_text,
                                           const std::string& orders_path,
                                           const std::string& hex_path) {
  using Outcome = Result<MovementTables>;
  LineReader orders_reader{std::string(orders_text)};
  LineReader hex_reader{std::string(hex_text)};
  MovementTables tables;
  std::string orders_line;
  std::string hex_line;
  // Line N of the orders file and line N of the hex file describe the same
  // cell, so the two are read in step. The format has 340 cells: whatever
  // follows line 340 is never looked at.
  for (int line = 1; line <= kTableLines; ++line) {
    if (!orders_reader.ReadLine(orders_line)) {
      return Outcome::Fail(ShortFileError(orders_path, line - 1));
    }
    if (!hex_reader.ReadLine(hex_line)) {
      return Outcome::Fail(ShortFileError(hex_path, line - 1));
    }
    const std::optional<std::int16_t> side = HexSideOfLine(hex_line);
    if (!side) {
      return Outcome::Fail(
          hex_path + " line " + std::to_string(line) + " reads " +
          Quoted(hex_line) +
          ", which does not fit a hex side: a whole number from -32768 to "
          "32767, where 0 to 5 name the six sides.");
    }
    const TableCell cell = CellOfLine(line);
    tables.orders.Set(cell.die_roll, cell.ship_size, cell.sector,
                      std::move(orders_line));
    tables.hex_sides.Set(cell.die_roll, cell.ship_size, cell.sector, *side);
    orders_line.clear();
  }
  return Outcome::Ok(std::move(tables));
}

Result<MovementTables> LoadMovementTables(
    const std::filesystem::path& directory) {
  using Outcome = Result<MovementTables>;
  const Result<std::string> orders_text =
      ReadTextFile(directory, kOrdersFileName);
  if (!orders_text) return Outcome::Fail(orders_text.error());
  const Result<std::string> hex_text = ReadTextFile(directory, kHexFileName);
  if (!hex_text) return Outcome::Fail(hex_text.error());
  return ParseMovementTables(orders_text.value(), hex_text.value(),
                             DataFilePath(directory, kOrdersFileName),
                             DataFilePath(directory, kHexFileName));
}

}  // namespace vantor
