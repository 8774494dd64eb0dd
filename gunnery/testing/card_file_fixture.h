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

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "common/testing/test_only.h"
#include "gunnery/card_table.h"
#include "gunnery/ship_type.h"

namespace vantor {

// Ship types and range bands in failure messages: "BB", "Medium".
inline std::ostream& operator<<(std::ostream& out, ShipType t) {
  return out << Abbreviation(t);
}
inline std::ostream& operator<<(std::ostream& out, RangeBand r) {
  constexpr const char* kNames[] = {"Short", "Medium", "Long"};
  return out << kNames[Index(r)];
}

}  // namespace vantor

namespace vantor::testing {

// The game's short names, for tables of cases.
inline constexpr ShipType kBB = ShipType::kBattleship,
                          kCA = ShipType::kHeavyCruiser,
                          kCL = ShipType::kLightCruiser,
                          kDD = ShipType::kDestroyer;
inline constexpr RangeBand kShort = RangeBand::kShort,
                           kMedium = RangeBand::kMedium,
                           kLong = RangeBand::kLong;

inline constexpr int kTableDD = 0, kTableCL = 1, kTableCA = 2, kTableBB = 3;

// The table a card uses against the target type, in file order.
constexpr int TableOfTarget(ShipType target) {
  return kShipTypes - 1 - static_cast<int>(Index(target));
}

// band counts in file order too: 0 Short, 1 Medium, 2 Long.
std::int16_t Encoded(int card, int row, int table, int band);
std::int16_t Encoded(int card, int row, int table, RangeBand band);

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

// The table the encoded files load into; layouts[Index(t)] shapes type t's
// file.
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
