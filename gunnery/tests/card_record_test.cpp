// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/card_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "gunnery/card_table.h"
#include "gunnery/gunnery_thresholds.h"
#include "gunnery/testing/card_file_fixture.h"

namespace vantor {
namespace {

using testing::Encoded;
using testing::kBB;
using testing::kCA;
using testing::kCL;
using testing::kDD;
using testing::kLong;
using testing::kShort;

// Checks the thresholds of each ship type, the lookups of CardRecord and CardTable, and what both
// refuse. EncodedCard builds a record directly in memory, without the card file parser, and
// EncodedCards gathers 30 of them per type for the CardTable tests. Since the numbers encode card,
// row, table and band, a mixed-up index shows as a wrong value.
CardRecord EncodedCard(ShipType t, int card) {
  std::vector<CardRow> rows(RowsFor(t));
  for (int row = 1; row <= RowsFor(t); ++row) {
    CardRow& r = rows[row - 1];
    for (RangeBand band : kAllRangeBands) {
      // Each field gets its own table digit: card 17, row 3, vs CA at Long becomes 17000 + 300 +
      // 20 + 2 = 17322.
      r.vs_dd[Index(band)] = Encoded(card, row, testing::kTableDD, band);
      r.vs_cl[Index(band)] = Encoded(card, row, testing::kTableCL, band);
      r.vs_ca[Index(band)] = Encoded(card, row, testing::kTableCA, band);
      r.vs_bb[Index(band)] = Encoded(card, row, testing::kTableBB, band);
    }
  }
  return CardRecord(t, std::move(rows), testing::EncodedSpecialText(t, card));
}

TEST(GunneryThresholds, AreTheFixedTableForEachType) {
  // The outer list follows Index(ShipType), BB first. The length of each inner list is also the
  // row count that RowsFor must give.
  const std::vector<std::vector<int>> expected = {
      {6, 11, 16, 20, 26, 32, 38},
      {3, 6, 8, 12, 15, 20},
      {2, 3, 4, 6, 8, 12},
      {2, 4, 6, 8, 12, 15, 20, 30, 45, 60}};
  for (ShipType t : kAllShipTypes) {
    SCOPED_TRACE(t);
    const auto thresholds = GunneryThresholds(t);
    // Copied into a vector of int so that both sides have the same type and can be compared whole.
    EXPECT_EQ(std::vector<int>(thresholds.begin(), thresholds.end()),
              expected[Index(t)]);
    EXPECT_EQ(RowsFor(t), static_cast<int>(expected[Index(t)].size()));
    const CardRecord card = EncodedCard(t, 1);
    EXPECT_EQ(card.Rows(), RowsFor(t));
    for (int row = 1; row <= card.Rows(); ++row) {
      EXPECT_EQ(card.Threshold(row), expected[Index(t)][row - 1])
          << "row " << row;
    }
  }
}

TEST(CardRecord, ReadsEachTableAtRowAndBand) {
  // A destroyer card has the most rows, so this also covers row 10, where the row carries into the
  // thousands: vs BB at Long it holds 17000 + 1000 + 30 + 2 = 18032.
  const CardRecord card = EncodedCard(kDD, 17);
  for (int row = 1; row <= 10; ++row) {
    for (RangeBand band : kAllRangeBands) {
      EXPECT_EQ(card.VsDD(row, band),
                Encoded(17, row, testing::kTableDD, band));
      EXPECT_EQ(card.VsCL(row, band),
                Encoded(17, row, testing::kTableCL, band));
      EXPECT_EQ(card.VsCA(row, band),
                Encoded(17, row, testing::kTableCA, band));
      EXPECT_EQ(card.VsBB(row, band),
                Encoded(17, row, testing::kTableBB, band));
    }
  }
  EXPECT_EQ(card.SpecialText(), "DD card 17");
}

TEST(CardRecord, TargetTypesReadTheTablesInReverse) {
  // The table numbers are written out instead of taken from TableOfTarget, so the test does not
  // lean on that formula. Against CA, row 6 of card 4 at Long must give 4000 + 600 + 20 + 2 =
  // 4622.
  struct {
    ShipType target;
    int table;
  } const cases[] = {{kBB, testing::kTableBB},
                     {kCA, testing::kTableCA},
                     {kCL, testing::kTableCL},
                     {kDD, testing::kTableDD}};
  const CardRecord card = EncodedCard(kBB, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(card.HullBoxes(c.target, 6, kLong),
              Encoded(4, 6, c.table, kLong));
  }
}

TEST(CardRecord, RefusesWrongRows) {
  const CardRecord card = EncodedCard(kCA, 1);  // 6 rows
  // Rows count from 1, so 0 and 7 are the nearest wrong values on either side of 1..6.
  EXPECT_THROW(card.VsDD(0, kShort), std::out_of_range);
  EXPECT_THROW(card.VsCL(7, kShort), std::out_of_range);
  EXPECT_THROW(card.Threshold(7), std::out_of_range);
  EXPECT_THROW(card.HullBoxes(kDD, 0, kShort), std::out_of_range);
  EXPECT_THROW(card.HullBoxes(kBB, 7, kLong), std::out_of_range);
}

TEST(CardRecord, NeedsTheRowsOfItsType) {
  // One row too few for a battleship's 7, then one too many for a destroyer's 10.
  EXPECT_THROW(CardRecord(kBB, std::vector<CardRow>(6), ""),
               std::invalid_argument);
  EXPECT_THROW(CardRecord(kDD, std::vector<CardRow>(11), ""),
               std::invalid_argument);
}

std::array<std::vector<CardRecord>, kShipTypes> EncodedCards() {
  std::array<std::vector<CardRecord>, kShipTypes> cards;
  for (ShipType t : kAllShipTypes) {
    for (int card = 1; card <= kCardsPerDeck; ++card) {
      // Cards go in by ascending number, so card n sits at index n - 1.
      cards[Index(t)].push_back(EncodedCard(t, card));
    }
  }
  return cards;
}

TEST(CardTable, LooksUpByCardNumberAndType) {
  const CardTable table(EncodedCards());
  // The first and last cards are compared as whole records, which would show a lookup that is off
  // by one.
  EXPECT_EQ(table.Card(1, kBB), EncodedCard(kBB, 1));
  EXPECT_EQ(table.Card(30, kDD), EncodedCard(kDD, 30));
  EXPECT_EQ(table.Card(12, kCL).SpecialText(), "CL card 12");
  EXPECT_THROW(table.Card(0, kBB), std::out_of_range);
  EXPECT_THROW(table.Card(31, kBB), std::out_of_range);
}

TEST(CardTable, IsCompleteOrNotMadeAtAll) {
  auto short_deck = EncodedCards();
  short_deck[Index(kCL)].pop_back();
  EXPECT_THROW(CardTable{short_deck}, std::invalid_argument);

  auto wrong_type = EncodedCards();
  // Index 5 is the place of card 6, and CA and CL cards both have six rows, so the ship type is
  // the only thing wrong here.
  wrong_type[Index(kCA)][5] = EncodedCard(kCL, 6);
  EXPECT_THROW(CardTable{wrong_type}, std::invalid_argument);
}

}  // namespace
}  // namespace vantor
