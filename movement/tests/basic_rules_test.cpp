// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/basic_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "common/testing/scripted_random_source.h"
#include "movement/tests/printers.h"
#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;
using testing::ScriptedRandomSource;

// A Basic request for the sector text; the rest as given.
MovementRequest Basic(const char* sector, ShipSize size = ShipSize::kLight,
                      Mission mission = Mission::kBombardment) {
  MovementRequest request{.rules = RulesSet::kBasic,
                          .ship_size = size,
                          .mission = mission,
                          .texts = {}};
  request.texts.sector = sector;
  return request;
}

// GoogleTest builds a new fixture for each test, so a test may overwrite cells of tables_ without
// changing what the other tests look up.
class BasicRulesTest : public ::testing::Test {
 protected:
  // Plays one request against a fixed list of die faces and unwraps the record. A message counts
  // as a failure and gives back an empty record, so the calling test carries on and reports its
  // own mismatches too.
  MovementRecord Run(const MovementRequest& request,
                     std::initializer_list<int> rolls,
                     const MovementState& before = {}) {
    auto random = ScriptedRandomSource::ForDice(rolls, kDieFaces);
    const MovementOutcome outcome =
        RunBasicRules(before, tables_, request, random);
    // Leftover faces would mean the rules stopped rolling early, so the length of the list is
    // itself an expectation: {1, 1, 2} demands three rolls.
    EXPECT_EQ(random.Remaining(), 0u);
    if (const auto* message = std::get_if<InputMessage>(&outcome)) {
      ADD_FAILURE() << "message: " << message->text;
      return {};
    }
    return std::get<MovementRecord>(outcome);
  }

  MovementTables tables_ = PositionTables();
};

// The range check comes before the rounding. So 17.4 is refused although it would round to 17, and
// 0.9 although it would round to 1, while 16.6 passes and becomes 17. The halves go to the even
// sector: 2.5 to 2, 3.5 to 4.
TEST_F(BasicRulesTest, SectorTextDecidesTheSectorOrTheMessage) {
  struct {
    const char* text;
    int sector;  // 0: refused
  } const cases[] = {
      {"17", 17}, {"17.4", 0}, {"16.6", 17}, {"2.5", 2}, {"3.5", 4},
      {"0.9", 0}, {" 5", 5},   {"abc", 0},   {"", 0},    {"1E999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sector \"") + c.text + "\"");
    // One face above 1 is enough for an accepted sector, since the Basic rules roll again only on
    // a 1.
    auto random = ScriptedRandomSource::ForDice({7}, kDieFaces);
    const MovementOutcome outcome =
        RunBasicRules(MovementState{}, tables_, Basic(c.text), random);
    if (c.sector == 0) {
      EXPECT_EQ(std::get<InputMessage>(outcome),
                (InputMessage{"You must enter a valid Battle Movement Display "
                              "zone number.",
                              "Data Missing"}));
      // A refused sector must cost no roll: the face 7 is still waiting in the source.
      EXPECT_EQ(random.Used(), 0u);
    } else {
      const MovementState& shown = std::get<MovementRecord>(outcome).shown;
      EXPECT_EQ(shown.die_roll, 7);
      EXPECT_EQ(shown.orders, PositionOrders(7, ShipSize::kLight, c.sector));
      EXPECT_EQ(shown.facing_side, PositionSide(7, ShipSize::kLight, c.sector));
    }
  }
}

// The two discarded 1s stay in the record's rolls, because a replay needs every face in order,
// while the shown result comes from the final 2 alone.
TEST_F(BasicRulesTest, RollsAgainUntilTheDieShowsMoreThanOne) {
  const MovementRecord record = Run(Basic("9"), {1, 1, 2});
  EXPECT_EQ(record.shown.die_roll, 2);
  EXPECT_EQ(record.shown.orders, PositionOrders(2, ShipSize::kLight, 9));
  EXPECT_EQ(record.rolls, (std::vector<int>{1, 1, 2}));
}

TEST_F(BasicRulesTest, RecordsTheChosenSizeAndMissionAndTheSectorAlone) {
  for (const ShipSize size : {ShipSize::kLight, ShipSize::kHeavy}) {
    SCOPED_TRACE(static_cast<int>(size));
    MovementRequest request = Basic("12", size, Mission::kAttackTransports);
    // Texts left in the Standard boxes, which the Basic rules never read.
    request.texts.zone = "6";
    request.texts.japanese_ships = "abc";
    request.texts.us_ships = "1E999";
    const MovementRecord record = Run(request, {10});
    EXPECT_EQ(record.shown.orders, PositionOrders(10, size, 12));
    EXPECT_EQ(record.rules, RulesSet::kBasic);
    EXPECT_EQ(record.ship_size, size);
    EXPECT_EQ(record.mission, Mission::kAttackTransports);
    // Basic("12") fills in the sector only, so this equality proves that the three Standard texts
    // set above were dropped from the record.
    EXPECT_EQ(record.texts, Basic("12").texts);
  }
}

// The earlier orders are not empty, so the test can tell an empty entry written over them from
// orders left untouched. The single face 4 also shows that an empty entry brings no second roll
// here, unlike under the Standard rules.
TEST_F(BasicRulesTest, ShowsAnEmptyOrdersEntryAsItIs) {
  tables_.orders.Set(4, ShipSize::kHeavy, 6, "");
  tables_.hex_sides.Set(4, ShipSize::kHeavy, 6, 5);
  MovementState before;
  before.orders = "Hold course";
  const MovementRecord record = Run(Basic("6", ShipSize::kHeavy), {4}, before);
  EXPECT_EQ(record.shown, (MovementState{4, "", 5}));
}

TEST_F(BasicRulesTest, EveryRollFromTwoToTenComesUpAndNeverOne) {
  DefaultRandomSource random(20240611, [] { return 3600.0f; });
  std::set<int> seen;
  // If the nine faces are equally likely, 500 requests miss a given one with a chance of
  // (8/9)^500, far below one in a billion.
  for (int i = 0; i < 500; ++i) {
    const auto record = std::get<MovementRecord>(
        RunBasicRules({}, tables_, Basic("3"), random));
    const int roll = record.shown.die_roll;
    ASSERT_GE(roll, 2);
    ASSERT_LE(roll, 10);
    ASSERT_EQ(record.shown.orders, PositionOrders(roll, ShipSize::kLight, 3));
    // The accepted roll ends the request, so it must be the last in the record, after any
    // discarded 1s.
    ASSERT_EQ(record.rolls.back(), roll);
    seen.insert(roll);
  }
  // With each roll already held to 2..10, nine different values mean that every one of those faces
  // came up.
  EXPECT_EQ(seen.size(), 9u);
}

}  // namespace
}  // namespace vantor
