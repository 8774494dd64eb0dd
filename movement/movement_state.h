// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The result Helmplot shows, and the table lookup that fills it.
//
// MovementState is the state of the results window: the die roll, orders and
// hex side of the latest result, and the ship size and mission the player
// has selected. All fields are zero or empty before the first request; a
// request that does not set a field leaves its earlier value. The numbers
// are plain ints: a die face, two choices of two and a hex side (0..5 names
// a side, any other value none; the hex side file holds 16-bit values, which
// HexSideTable checks as it loads them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "movement/movement_tables.h"

namespace vantor {

struct MovementState {
  int die_roll = 0;
  int ship_size = 0;  // 0 Light, 1 Heavy
  int mission = 0;    // 0 Bombardment, 1 Attack Trnspts
  std::string orders;
  int facing_side = 0;

  bool operator==(const MovementState&) const = default;
};

// A modal message box with one OK button, answering an input mistake.
struct InputMessage {
  std::string text;
  std::string title;

  bool operator==(const InputMessage&) const = default;
};

// The title of every input message of both rule sets.
inline constexpr char kDataMissingTitle[] = "Data Missing";

// The sector check of both rule sets: the text is not empty and reads as a
// number from 1 to 17 (16.6 passes and names sector 17; 17.4 and 0.9 fail;
// letters read as 0 and fail; a number that overflows fails).
bool IsValidSectorText(std::string_view sector_text);

// The sector a sector text names: RoundHalfEven<int32_t>(ReadNumber(text)).
// Empty when the number overflows or does not fit 32 bits.
std::optional<std::int32_t> SectorOfText(std::string_view sector_text);

// Sets orders and facing_side from the tables at (roll, state.ship_size,
// sector). The rules call it only after checking the sector text and reading
// its sector with SectorOfText; a roll, ship size or sector outside the
// tables throws std::out_of_range and leaves state unchanged.
void LookUpOrders(MovementState& state, const MovementTables& tables, int roll,
                  std::int32_t sector);

}  // namespace vantor
