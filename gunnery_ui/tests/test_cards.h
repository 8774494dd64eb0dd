// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Card files for the window tests, made with the gunnery tests' card-file
// fixture (gunnery/testing/card_file_fixture.h), which also scripts the
// decks (ScriptedDecks).
//
// Every hull box number of the test cards says where it was read from:
//   card * 1000 + row * 100 + table * 10 + band
// with the tables in file order (0 vs DD, 1 vs CL, 2 vs CA, 3 vs BB), so a
// number in txtHullBoxes shows which card, row, table and range band the
// window used. Special texts read "BB card 7" and the like, except that card
// kReshuffleCard of every type says "Reshuffle" and card kBlankCard has an
// empty special text, and card kLongTextCard says kLongSpecialText, far
// longer than the special damage box.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "common/testing/test_only.h"
#include "gunnery/card_table.h"
#include "gunnery/ship_type.h"
#include "gunnery/testing/card_file_fixture.h"

namespace vantor::testing {

inline constexpr int kReshuffleCard = 13;
inline constexpr int kBlankCard = 14;
inline constexpr int kLongTextCard = 15;
inline constexpr char kLongSpecialText[] =
    "Fire in the after engine room: spreads to the aft magazine";

// The place of a choice's button in its group: the options stand in the
// game's order.
constexpr int OptionIndex(ShipType t) { return static_cast<int>(Index(t)); }
constexpr int OptionIndex(RangeBand r) { return static_cast<int>(Index(r)); }

// The hull boxes test card `card` of any type holds for target type g (an
// option index: 0 BB ... 3 DD) at row and band.
std::int16_t ExpectedHullBoxes(int card, ShipType target, int row,
                               RangeBand band);

// "BB card 7", "Reshuffle" or "".
std::string ExpectedSpecialText(ShipType firing, int card);

// The test cards.
const CardTable& TestCardTable();

// Writes the four card files into directory; only the types in `types`.
void WriteTestCardFiles(const QString& directory,
                        const std::vector<ShipType>& types = {kBB, kCA, kCL,
                                                              kDD});

}  // namespace vantor::testing
