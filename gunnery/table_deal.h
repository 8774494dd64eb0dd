// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Dealing a gunnery card at a shared table, where every player must be able
// to check each draw afterwards.
//
// Away from a table the program keeps each deck's order hidden in the
// window's GunneryTurn. At a shared table nobody may hold an order of the
// cards to come, so nothing is shuffled ahead: each card is drawn as it is
// dealt, 1 + floor(u * 30) for one uniform u taken from that deal's own
// randomness. That is the spread of cards a shuffle gives, since a shuffle
// draws every position on its own. What is left of a deck between draws is
// its count (DeckCount, gunnery/draw_record.h), and the rules of the count
// stay: the deck shuffles itself after its 29th draw, and a "Reshuffle"
// card makes it wait for the player's Shuffle.
//
// A turn is then a pure function:
//   (the deck's count before, the request, the deal's randomness)
//     -> the record, whose `deck` is the count after.
// Given the same three, anyone gets the same record again. A Shuffle
// pressed at the table takes no chance: it makes the deck's count a
// default DeckCount.
#pragma once

#include <variant>

#include "common/random_source.h"
#include "gunnery/card_table.h"
#include "gunnery/draw_record.h"

namespace vantor {

// Deals the next card of the request's firing deck, whose count is `before`.
// Takes exactly one NextUniform() from random and never reseeds it: a
// table's randomness is agreed by its players, the clock has no part in it.
// Refused, with nothing taken from random, when the deck waits for its
// Shuffle (kNotReady) or the factor is not a number under ToNumber
// (kFactorNotANumber). Throws std::out_of_range for a count outside 0..28,
// which no deal ever gives.
std::variant<DrawRecord, DrawRefusal> DealAtTable(const DeckCount& before,
                                                  const GunneryRequest& request,
                                                  const CardTable& cards,
                                                  RandomSource& random);

}  // namespace vantor
