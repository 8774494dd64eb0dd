// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The choices of the gunnery rules and the shape of the cards.
//
// The game has four ship types and three range bands, and a card's row of
// hull boxes is found by the firing type, the target type and the band:
// each is a type of its own, so a band cannot be passed where a ship type
// goes, nor a type for the other. The window maps its option buttons to
// them once. Card numbers, rows and deck positions
// count from 1; functions that take one check it and throw std::out_of_range
// on a wrong one: a wrong number is a fault in the calling code, never a
// player's mistake.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantor {

// The firing or the target ship, in the order the game lists them (and the
// window's options and the card files run).
enum class ShipType : std::uint8_t {
  kBattleship,    // BB
  kHeavyCruiser,  // CA
  kLightCruiser,  // CL
  kDestroyer,     // DD
};

enum class RangeBand : std::uint8_t { kShort, kMedium, kLong };

inline constexpr int kShipTypes = 4, kRangeBands = 3, kCardsPerDeck = 30;

// Every ship type, BB first: the order the decks are shuffled in as the
// table opens.
inline constexpr std::array<ShipType, kShipTypes> kAllShipTypes = {
    ShipType::kBattleship, ShipType::kHeavyCruiser, ShipType::kLightCruiser,
    ShipType::kDestroyer};
inline constexpr std::array<RangeBand, kRangeBands> kAllRangeBands = {
    RangeBand::kShort, RangeBand::kMedium, RangeBand::kLong};

// The place of a ship type or range band in a table kept in the game's
// order (kAllShipTypes, kAllRangeBands).
constexpr std::size_t Index(ShipType t) { return static_cast<std::size_t>(t); }
constexpr std::size_t Index(RangeBand r) { return static_cast<std::size_t>(r); }

// "BB", "CA", "CL" or "DD", as the game abbreviates the types.
const char* Abbreviation(ShipType t);

// Rows of every card of type t: BB 7, CA 6, CL 6, DD 10.
int RowsFor(ShipType t);

// Throw std::out_of_range naming what was wrong; `what` says which number.
void CheckIndex(int value, int low, int high, const char* what);

}  // namespace vantor
