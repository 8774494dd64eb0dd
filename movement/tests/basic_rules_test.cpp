// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/basic_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "common/testing/scripted_random_source.h"
#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;
using testing::ScriptedRandomSource;

// Runs the Basic rules on scripted dice against tables whose cells are filled by position. The
// expected orders and side come from PositionOrders and PositionSide for the same roll, ship size
// and sector, so a lookup in the wrong cell shows up as a mismatch. The last test swaps the script
// for a seeded generator to cover the whole range of rolls.
class BasicRulesTest : public ::testing::Test {
 protected:
  MovementTables tables_ = PositionTables();
};

TEST_F(BasicRulesTest, SectorTextDecidesTheSectorOrTheMessage) {
  // The range check sees the number before it is rounded: 17.4 is refused although it would round
  // to 17, while 16.6 passes and becomes 17. Halves go to the even neighbour, so 2.5 gives 2 and
  // 3.5 gives 4.
  struct {
    const char* text;
    int sector;  // 0: refused
  } const cases[] = {
      {"17", 17}, {"17.4", 0}, {"16.6", 17}, {"2.5", 2}, {"3.5", 4},
      {"0.9", 0}, {" 5", 5},   {"abc", 0},   {"", 0},    {"1E999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sector \"") + c.text + "\"");
    auto random = ScriptedRandomSource::ForDice({7}, kDieFaces);
    const BasicOutcome outcome =
        RunBasicRules(MovementState{}, tables_, c.text, random);
    if (c.sector == 0) {
      EXPECT_EQ(std::get<InputMessage>(outcome),
                (InputMessage{"You must enter a valid Battle Movement Display "
                              "zone number.",
                              "Data Missing"}));
      // A refused text must not use up a die, since the sector is checked before the first roll.
      EXPECT_EQ(random.Used(), 0u);
    } else {
      const auto& state = std::get<MovementState>(outcome);
      EXPECT_EQ(state.die_roll, 7);
      EXPECT_EQ(state.orders, PositionOrders(7, 0, c.sector));
      EXPECT_EQ(state.facing_side, PositionSide(7, 0, c.sector));
    }
  }
}

TEST_F(BasicRulesTest, RollsAgainUntilTheDieShowsMoreThanOne) {
  // Both ones are discarded and 2, the lowest roll that counts, ends the loop. With nothing
  // remaining, all three dice were taken.
  auto random = ScriptedRandomSource::ForDice({1, 1, 2}, kDieFaces);
  const auto state =
      std::get<MovementState>(RunBasicRules({}, tables_, "9", random));
  EXPECT_EQ(state.die_roll, 2);
  EXPECT_EQ(state.orders, PositionOrders(2, 0, 9));
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(BasicRulesTest, UsesTheSelectedShipSizeAndKeepsIt) {
  for (int size : {0, 1}) {
    SCOPED_TRACE(size);
    MovementState before;
    before.ship_size = size;
    before.mission = 1;
    auto random = ScriptedRandomSource::ForDice({10}, kDieFaces);
    const auto state =
        std::get<MovementState>(RunBasicRules(before, tables_, "12", random));
    EXPECT_EQ(state.orders, PositionOrders(10, size, 12));
    EXPECT_EQ(state.ship_size, size);
    EXPECT_EQ(state.mission, 1);
  }
}

TEST_F(BasicRulesTest, ShowsAnEmptyOrdersEntryAsItIs) {
  // GoogleTest builds a new fixture for each test, so changing tables_ here does not reach the
  // others.
  tables_.orders.Set(4, 1, 6, "");
  tables_.hex_sides.Set(4, 1, 6, 5);
  MovementState before;
  before.ship_size = 1;
  // Earlier orders that are not empty show that the empty text below came from the table.
  before.orders = "Hold course";
  auto random = ScriptedRandomSource::ForDice({4}, kDieFaces);
  const auto state =
      std::get<MovementState>(RunBasicRules(before, tables_, "6", random));
  EXPECT_EQ(state.die_roll, 4);
  EXPECT_EQ(state.orders, "");
  EXPECT_EQ(state.facing_side, 5);
}

TEST_F(BasicRulesTest, EveryRollFromTwoToTenComesUpAndNeverOne) {
  DefaultRandomSource random(20240611, [] { return 3600.0f; });
  std::set<int> seen;
  // If the nine faces are equally likely, a given one stays unseen through 500 results with a
  // chance of (8/9)^500, about 3 in 10^26.
  for (int i = 0; i < 500; ++i) {
    const auto state =
        std::get<MovementState>(RunBasicRules({}, tables_, "3", random));
    ASSERT_GE(state.die_roll, 2);
    ASSERT_LE(state.die_roll, 10);
    ASSERT_EQ(state.orders, PositionOrders(state.die_roll, 0, 3));
    seen.insert(state.die_roll);
  }
  // The assertions in the loop confine the rolls to 2..10, so nine different values mean that each
  // came up.
  EXPECT_EQ(seen.size(), 9u);
}

}  // namespace
}  // namespace vantor
