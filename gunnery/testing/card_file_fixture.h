// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Card files for tests whose numbers tell where they were read from, and
// scripted shuffles that deal chosen cards first.
//
// Every number encodes its card, row, table and range band, so a value read
// into the wrong place shows at once which place it came from:
//   card * 1000 + row * 100 + table * 10 + band
// where table counts in file order (0 vs DD, 1 vs CL, 2 vs CA, 3 vs BB).
#pragma once

#include "common/testing/test_only.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "gunnery/card_table.h"
#include "gunnery/ship_type.h"

namespace vantor::testing {

inline constexpr int kTableDD = 0, kTableCL = 1, kTableCA = 2, kTableBB = 3;

// The table a card uses against target type g, in file order.
constexpr int TableOfTarget(ShipType target) { return kShipTypes - 1 - target; }

std::int16_t Encoded(int card, int row, int table, int band);

// "BB card 7" and the like.
std::string EncodedSpecialText(ShipType t, int card);

struct CardFileLayout {
  // Between the twelve numbers of a row.
  std::string separator = ",";
  std::string line_end = "\n";
  // Special texts that replace EncodedSpecialText, by card number.
  std::map<int, std::string> special_texts;
  // How many card blocks the file holds.
  int cards = 30;
};

// A card file of type t: one line of twelve numbers per row, then the
// special text line.
std::string EncodedCardFile(ShipType t, const CardFileLayout& layout = {});

std::array<std::string, kShipTypes> EncodedCardFiles();

// The table the encoded files load into; layouts[t] shapes type t's file.
CardTable EncodedCardTable(
    const std::array<CardFileLayout, kShipTypes>& layouts = {});

// The uniforms one shuffle needs to deal `cards` first (card 1 fills the
// rest of the 30 positions).
std::vector<float> DeckUniforms(const std::vector<int>& cards);

// A source for a run of shuffles, one list of leading cards per shuffle: an
// opening table shuffles BB, CA, CL, DD in that order, so the first four
// lists are those decks; any further lists serve later shuffles.
ScriptedRandomSource ScriptedDecks(
    const std::vector<std::vector<int>>& shuffles);

// "/cards/BBData.txt" and so on: paths that only appear in messages.
std::array<std::string, kShipTypes> MessagePaths();

}  // namespace vantor::testing
