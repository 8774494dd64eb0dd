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

// Tests card records, the table that holds them, and the thresholds and row counts they rest on.
// EncodedCard builds a record in memory without going through the file parser, and gives each
// number a value that tells its card, row, table and band, so a read from the wrong place fails
// with a value that shows where it came from. EncodedCards gathers thirty such records per type
// into the full set a CardTable demands; the last test spoils copies of that set in one place
// each.
CardRecord EncodedCard(ShipType t, int card) {
  std::vector<CardRow> rows(RowsFor(t));
  for (int row = 1; row <= RowsFor(t); ++row) {
    CardRow& r = rows[row - 1];
    for (int band = 0; band < kRangeBands; ++band) {
      r.vs_dd[band] = Encoded(card, row, testing::kTableDD, band);
      r.vs_cl[band] = Encoded(card, row, testing::kTableCL, band);
      r.vs_ca[band] = Encoded(card, row, testing::kTableCA, band);
      r.vs_bb[band] = Encoded(card, row, testing::kTableBB, band);
    }
  }
  return CardRecord(t, std::move(rows), testing::EncodedSpecialText(t, card));
}

TEST(GunneryThresholds, AreTheFixedTableForEachType) {
  const std::vector<std::vector<int>> expected = {
      {6, 11, 16, 20, 26, 32, 38},
      {3, 6, 8, 12, 15, 20},
      {2, 3, 4, 6, 8, 12},
      {2, 4, 6, 8, 12, 15, 20, 30, 45, 60}};
  for (ShipType t = 0; t < kShipTypes; ++t) {
    SCOPED_TRACE(t);
    const auto thresholds = GunneryThresholds(t);
    // Copied into a vector of int because the span holds 16-bit values and has no equality
    // operator of its own.
    EXPECT_EQ(std::vector<int>(thresholds.begin(), thresholds.end()),
              expected[t]);
    EXPECT_EQ(RowsFor(t), static_cast<int>(expected[t].size()));
    // Any card number would do here, since the thresholds depend on the type alone.
    const CardRecord card = EncodedCard(t, 1);
    EXPECT_EQ(card.Rows(), RowsFor(t));
    for (int row = 1; row <= card.Rows(); ++row) {
      EXPECT_EQ(card.Threshold(row), expected[t][row - 1]) << "row " << row;
    }
  }
}

TEST(CardRecord, ReadsEachTableAtRowAndBand) {
  // A destroyer card has the most rows, so this also reaches row 10, where the encoded value
  // carries into the thousands.
  const CardRecord card = EncodedCard(3, 17);
  for (int row = 1; row <= 10; ++row) {
    for (RangeBand band = 0; band < kRangeBands; ++band) {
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
  struct {
    ShipType target;
    int table;
  } const cases[] = {{0, testing::kTableBB},
                     {1, testing::kTableCA},
                     {2, testing::kTableCL},
                     {3, testing::kTableDD}};
  // Only the table digit differs between the cases: at row 6, band 2 of card 4, target 0 must read
  // 4632 and target 3 must read 4602.
  const CardRecord card = EncodedCard(0, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(card.HullBoxes(c.target, 6, 2), Encoded(4, 6, c.table, 2));
  }
}

TEST(CardRecord, RefusesWrongIndices) {
  const CardRecord card = EncodedCard(1, 1);  // CA: 6 rows
  EXPECT_THROW(card.VsDD(0, 0), std::out_of_range);
  // Row 7 exists on a battleship card but not on this one, so the limit has to come from the
  // card's own type.
  EXPECT_THROW(card.VsCL(7, 0), std::out_of_range);
  EXPECT_THROW(card.VsCA(1, -1), std::out_of_range);
  EXPECT_THROW(card.VsBB(1, 3), std::out_of_range);
  EXPECT_THROW(card.Threshold(7), std::out_of_range);
  EXPECT_THROW(card.HullBoxes(4, 1, 0), std::out_of_range);
  EXPECT_THROW(card.HullBoxes(-1, 1, 0), std::out_of_range);
  EXPECT_THROW(RowsFor(4), std::out_of_range);
  EXPECT_THROW(GunneryThresholds(-1), std::out_of_range);
}

TEST(CardRecord, NeedsTheRowsOfItsType) {
  // One row too few for a battleship, which has 7; the next case has one too many for a destroyer,
  // which has 10.
  EXPECT_THROW(CardRecord(0, std::vector<CardRow>(6), ""),
               std::invalid_argument);
  EXPECT_THROW(CardRecord(3, std::vector<CardRow>(11), ""),
               std::invalid_argument);
  // A wrong type must be reported as such, not as a wrong number of rows, hence the different
  // exception.
  EXPECT_THROW(CardRecord(5, std::vector<CardRow>(6), ""), std::out_of_range);
}

std::array<std::vector<CardRecord>, kShipTypes> EncodedCards() {
  std::array<std::vector<CardRecord>, kShipTypes> cards;
  for (ShipType t = 0; t < kShipTypes; ++t) {
    for (int card = 1; card <= kCardsPerDeck; ++card) {
      cards[t].push_back(EncodedCard(t, card));
    }
  }
  return cards;
}

TEST(CardTable, LooksUpByCardNumberAndType) {
  const CardTable table(EncodedCards());
  // Comparing whole records covers the numbers and the special text together; cards 1 and 30 are
  // the two ends of a deck.
  EXPECT_EQ(table.Card(1, 0), EncodedCard(0, 1));
  EXPECT_EQ(table.Card(30, 3), EncodedCard(3, 30));
  EXPECT_EQ(table.Card(12, 2).SpecialText(), "CL card 12");
  EXPECT_THROW(table.Card(0, 0), std::out_of_range);
  EXPECT_THROW(table.Card(31, 0), std::out_of_range);
  EXPECT_THROW(table.Card(1, 4), std::out_of_range);
}

TEST(CardTable, IsCompleteOrNotMadeAtAll) {
  auto short_deck = EncodedCards();
  // Leaves the light cruiser deck with 29 cards while the other three stay full.
  short_deck[2].pop_back();
  EXPECT_THROW(CardTable{short_deck}, std::invalid_argument);

  auto wrong_type = EncodedCards();
  // Element 5 is card 6. Both cruiser types have 6 rows, so the row count cannot give the stray
  // card away; the table has to look at its type.
  wrong_type[1][5] = EncodedCard(2, 6);
  EXPECT_THROW(CardTable{wrong_type}, std::invalid_argument);
}

}  // namespace
}  // namespace vantor
