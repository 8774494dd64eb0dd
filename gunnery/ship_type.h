// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The index types of the gunnery rules and the shape of the cards.
//
// A ShipType or RangeBand is the index of an option button in the gunnery
// window, so the rules take them as small integers. Card numbers, rows and
// deck positions count from 1; ship types and range bands from 0. Functions
// that take an index check it and throw std::out_of_range on a wrong one: a
// wrong index is a fault in the calling code, never a player's mistake.
#pragma once

#include <cstdint>

namespace vantor {

// 0 Battleship (BB), 1 Heavy Cruiser (CA), 2 Light Cruiser (CL),
// 3 Destroyer (DD).
using ShipType = std::int16_t;
// 0 Short, 1 Medium, 2 Long.
using RangeBand = std::int16_t;

inline constexpr ShipType kBB = 0, kCA = 1, kCL = 2, kDD = 3;

inline constexpr int kShipTypes = 4, kRangeBands = 3, kCardsPerDeck = 30;

// The most rows any card has (a destroyer card).
inline constexpr int kMaxRows = 10;

bool IsShipType(int t);
bool IsRangeBand(int r);

// Rows of every card of type t: BB 7, CA 6, CL 6, DD 10.
int RowsFor(ShipType t);

// Throw std::out_of_range naming what was wrong; `what` says which argument.
void CheckIndex(int value, int low, int high, const char* what);
void CheckShipType(int t, const char* what = "ship type");
void CheckRangeBand(int r);

}  // namespace vantor
