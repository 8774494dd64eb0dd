// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The card files shipped with the program, as the build copies them beside
// the executables: they load, and their cards look like gunnery cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "gunnery/load_card_data.h"
#include "gunnery/testing/card_file_fixture.h"

namespace vantor {
namespace {

using testing::kBB;
using testing::kShort;

// Loads the card files once for the whole suite; the tests share the table and only read it.
class ShippedCardFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Result<CardTable> loaded = LoadCardData(GUNNERY_TESTS_BIN_DIR);
    // On failure this returns at once and leaves table_ null, which is why each test checks the
    // pointer before using it.
    ASSERT_TRUE(loaded) << loaded.error();
    table_ = new CardTable(std::move(loaded).value());
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }

  static const CardTable* table_;
};

const CardTable* ShippedCardFiles::table_ = nullptr;

// Compares each box count with its neighbours in three directions: the next bigger target, the
// next shorter range and the row before. Equal counts pass.
TEST_F(ShippedCardFiles, HullBoxesAreSmallAndFollowTheGuns) {
  ASSERT_NE(table_, nullptr);
  for (ShipType f : kAllShipTypes) {
    for (int n = 1; n <= kCardsPerDeck; ++n) {
      const CardRecord& card = table_->Card(n, f);
      for (int row = 1; row <= card.Rows(); ++row) {
        for (RangeBand r : kAllRangeBands) {
          SCOPED_TRACE(::testing::Message() << "type " << f << " card " << n
                                            << " row " << row << " band " << r);
          // Bigger targets take more boxes: BB, CA, CL, DD in that order.
          for (ShipType g : kAllShipTypes) {
            const int boxes = card.HullBoxes(g, row, r);
            EXPECT_GE(boxes, 0);
            EXPECT_LE(boxes, 12);
            // kBB comes first in kAllShipTypes, so it has no bigger neighbour and Index(g) - 1
            // would fall before the array.
            if (g != kBB) {
              EXPECT_LE(boxes,
                        card.HullBoxes(kAllShipTypes[Index(g) - 1], row, r));
            }
            if (r != kShort) {
              EXPECT_LE(boxes,
                        card.HullBoxes(g, row, kAllRangeBands[Index(r) - 1]));
            }
            // A higher row stands for a higher gunnery factor, so it must hit at least as many
            // boxes; row 1 has no row before it.
            if (row > 1) {
              EXPECT_GE(boxes, card.HullBoxes(g, row - 1, r));
            }
          }
        }
      }
    }
  }
}

TEST_F(ShippedCardFiles, EachDeckHasReshufflesBlanksAndDamage) {
  ASSERT_NE(table_, nullptr);
  for (ShipType t : kAllShipTypes) {
    SCOPED_TRACE(t);
    int reshuffles = 0, empty = 0;
    // A set, so a damage text repeated on several cards counts once towards the 10 distinct texts
    // wanted below.
    std::set<std::string> damage;
    for (int n = 1; n <= kCardsPerDeck; ++n) {
      const std::string& text = table_->Card(n, t).SpecialText();
      if (text == "Reshuffle") {
        ++reshuffles;
      } else if (text.empty()) {
        ++empty;
      } else {
        damage.insert(text);
        // front() and back() need a non-empty string, which the branch above ensures.
        EXPECT_NE(text.front(), ' ') << '"' << text << '"';
        EXPECT_NE(text.back(), ' ') << '"' << text << '"';
      }
    }
    EXPECT_GE(reshuffles, 2);
    EXPECT_LE(reshuffles, 3);
    EXPECT_GE(empty, 3);
    EXPECT_GE(damage.size(), 10u);
  }
}

}  // namespace
}  // namespace vantor
