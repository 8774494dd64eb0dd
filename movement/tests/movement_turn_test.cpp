// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement/movement_turn.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "movement/basic_rules.h"
#include "movement/standard_rules.h"
#include "movement/tests/printers.h"
#include "movement/tests/table_text.h"

namespace vantor {
namespace {

using testing::PositionOrders;
using testing::PositionSide;
using testing::PositionTables;
using testing::ScriptedRandomSource;

// Plays whole turns through MovementTurn and PlayTurn with scripted dice, and compares the
// outcome: a record of the turn, or a message that refuses the request. A request passes its texts
// to the Basic or Standard rules, which take rolls from the random source and look up
// PositionTables. The state shown after one turn goes into the next, so some tests run several
// requests on one turn object. The last test plays turns with a real generator and replays them
// from what was recorded.
constexpr ShipSize kLight = ShipSize::kLight, kHeavy = ShipSize::kHeavy;
constexpr Mission kBombardment = Mission::kBombardment,
                  kAttackTransports = Mission::kAttackTransports;

const InputMessage kBasicMessage{kBasicSectorMessage, kDataMissingTitle};
const InputMessage kStandardMessage{kStandardInputMessage, kDataMissingTitle};

// Threshold 8 (1 + 3 + 2 + 2) and nine ships, a Heavy formation.
const MovementTexts kThresholdEight = {"5", "2", "9", "12", "10", "2"};
// Threshold 1 and two ships, a Light formation.
const MovementTexts kThresholdOne = {"5", "2", "2", "11", "11", "0"};
// The texts are given by position: sector, zone, Japanese ships, reference distance, edge
// distance, US ships. A Basic record leaves the last five empty, whatever the request held.
const MovementTexts kSectorOnly = {"", "", "", "", "", ""};

// Works on its own copy, so the shared constants stay as they are and calls can be nested to
// change several fields.
MovementTexts With(MovementTexts texts, std::string MovementTexts::*field,
                   const char* text) {
  texts.*field = text;
  return texts;
}

MovementRequest Request(RulesSet rules, ShipSize size, Mission mission,
                        MovementTexts texts) {
  return {.rules = rules,
          .ship_size = size,
          .mission = mission,
          .texts = std::move(texts)};
}

MovementTexts Sector(const char* sector) {
  return With(kSectorOnly, &MovementTexts::sector, sector);
}

// The script that rolls the faces, in order, on the ten-sided die.
std::vector<float> Uniforms(const std::vector<int>& faces) {
  std::vector<float> uniforms;
  for (int face : faces) {
    uniforms.push_back(ScriptedRandomSource::UniformForFace(face, kDieFaces));
  }
  return uniforms;
}

// A looked-up result of the position tables.
MovementState LookedUp(int roll, ShipSize ship_size, int sector) {
  // Uses the same helpers that describe the contents of PositionTables, so an expected result
  // names the cell that the rules should have read.
  return {.die_roll = roll,
          .orders = PositionOrders(roll, ship_size, sector),
          .facing_side = PositionSide(roll, ship_size, sector)};
}

TEST(MovementTurnTest, OpensWithNoResult) {
  const MovementTurn turn(PositionTables());
  EXPECT_EQ(turn.State(), MovementState{});
}

TEST(MovementTurnTest, OnlyTheStandardRulesReadTheForcesInformation) {
  EXPECT_FALSE(ReadsForcesInformation(RulesSet::kBasic));
  EXPECT_TRUE(ReadsForcesInformation(RulesSet::kStandard));
}

// Each case gets a new turn, so the state before it is the empty one: roll 0, no orders, side 0.
TEST(MovementTurnTest, TheRequestedRulesAnswerWithARecord) {
  struct Case {
    const char* what;
    MovementRequest request;
    // The faces in the order they are rolled, including those that are rolled again. It is empty
    // where the request must be answered without a roll.
    std::vector<int> dice;
    MovementOutcome expected;
  };
  // With threshold 8, a first roll of 3 gives "Ah" and the second roll picks the side. From zone 6
  // with a 5 that is side 4 when bombarding and 2 when attacking transports. The record lists both
  // rolls, {3, 5}, but shows the 5. Under the Basic rules a 1 is rolled again, so {1, 4} looks up
  // roll 4.
  const Case cases[] = {
      {"Basic rolls a 1 again and looks up the chosen size",
       Request(RulesSet::kBasic, kLight, kBombardment, Sector("5")),
       {1, 4},
       MovementRecord{RulesSet::kBasic,
                      Sector("5"),
                      kLight,
                      kBombardment,
                      {1, 4},
                      LookedUp(4, kLight, 5)}},
      {"Basic with Heavy and Attack Trnspts chosen",
       Request(RulesSet::kBasic, kHeavy, kAttackTransports, Sector("12")),
       {10},
       MovementRecord{RulesSet::kBasic,
                      Sector("12"),
                      kHeavy,
                      kAttackTransports,
                      {10},
                      LookedUp(10, kHeavy, 12)}},
      {"Basic reads and records only the sector",
       Request(RulesSet::kBasic, kLight, kBombardment,
               {"9", "", "abc", "1E999", "", "x"}),
       {2},
       MovementRecord{RulesSet::kBasic,
                      Sector("9"),
                      kLight,
                      kBombardment,
                      {2},
                      LookedUp(2, kLight, 9)}},
      {"Basic refuses an empty sector",
       Request(RulesSet::kBasic, kLight, kBombardment,
               {"", "2", "9", "12", "10", "2"}),
       {},
       kBasicMessage},
      {"Basic refuses sector 18",
       Request(RulesSet::kBasic, kHeavy, kBombardment, Sector("18")),
       {},
       kBasicMessage},
      {"Standard looks up with the size two ships choose",
       Request(RulesSet::kStandard, kHeavy, kBombardment, kThresholdOne),
       {7},
       MovementRecord{RulesSet::kStandard,
                      kThresholdOne,
                      kLight,
                      kBombardment,
                      {7},
                      LookedUp(7, kLight, 5)}},
      {"Standard 'Ah' from zone 2, Heavy chosen by nine ships",
       Request(RulesSet::kStandard, kLight, kBombardment, kThresholdEight),
       {3, 7},
       MovementRecord{RulesSet::kStandard,
                      kThresholdEight,
                      kHeavy,
                      kBombardment,
                      {3, 7},
                      {7, "Ah", 3}}},
      {"Standard 'Ah' from zone 6 bombarding",
       Request(RulesSet::kStandard, kLight, kBombardment,
               With(kThresholdEight, &MovementTexts::zone, "6")),
       {3, 5},
       MovementRecord{RulesSet::kStandard,
                      With(kThresholdEight, &MovementTexts::zone, "6"),
                      kHeavy,
                      kBombardment,
                      {3, 5},
                      {5, "Ah", 4}}},
      {"Standard 'Ah' from zone 6 attacking transports",
       Request(RulesSet::kStandard, kLight, kAttackTransports,
               With(kThresholdEight, &MovementTexts::zone, "6")),
       {3, 5},
       MovementRecord{RulesSet::kStandard,
                      With(kThresholdEight, &MovementTexts::zone, "6"),
                      kHeavy,
                      kAttackTransports,
                      {3, 5},
                      {5, "Ah", 2}}},
      {"Standard sector 4.5 rolls nothing but chooses the size",
       Request(RulesSet::kStandard, kLight, kBombardment,
               With(kThresholdEight, &MovementTexts::sector, "4.5")),
       {},
       MovementRecord{RulesSet::kStandard,
                      With(kThresholdEight, &MovementTexts::sector, "4.5"),
                      kHeavy,
                      kBombardment,
                      {},
                      {0, "", 0}}},
      {"Standard refuses an empty zone",
       Request(RulesSet::kStandard, kHeavy, kBombardment,
               With(kThresholdOne, &MovementTexts::zone, "")),
       {},
       kStandardMessage},
      {"Standard refuses letters for the Japanese ships",
       Request(RulesSet::kStandard, kLight, kBombardment,
               With(kThresholdOne, &MovementTexts::japanese_ships, "abc")),
       {},
       kStandardMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovementTurn turn(PositionTables());
    ScriptedRandomSource random(Uniforms(c.dice));

    const MovementOutcome outcome = turn.Run(c.request, random);

    EXPECT_EQ(outcome, c.expected);
    // A roll left over would mean that the rules stopped too early, even if the outcome happened
    // to match.
    EXPECT_EQ(random.Remaining(), 0u);
    // A record's result must also become the state of the turn. A refusal leaves the opening state
    // in place.
    if (const auto* record = std::get_if<MovementRecord>(&outcome)) {
      EXPECT_EQ(turn.State(), record->shown);
    } else {
      EXPECT_EQ(turn.State(), MovementState{});
    }
  }
}

// Keeps one turn for the whole test, so that a result left by one request can be seen in the next.
class MovementTurnRequestsTest : public ::testing::Test {
 protected:
  // Runs with the given rolls, every one of them used.
  MovementOutcome Run(const MovementRequest& request,
                      std::initializer_list<int> dice) {
    auto random = ScriptedRandomSource::ForDice(dice, kDieFaces);
    MovementOutcome outcome = turn_.Run(request, random);
    EXPECT_EQ(random.Remaining(), 0u);
    return outcome;
  }

  MovementTurn turn_{PositionTables()};
};

// The sector's range is tested before any rounding: 0.9 and 17.4 are refused although they would
// round to 1 and 17. Neither the state nor the dice may be touched by a refusal.
TEST_F(MovementTurnRequestsTest, ARefusedRequestKeepsTheLatestResult) {
  // A first result that differs from the empty state is needed, or a refusal that cleared the
  // state would go unnoticed.
  ASSERT_TRUE(std::holds_alternative<MovementRecord>(Run(
      Request(RulesSet::kBasic, kHeavy, kAttackTransports, Sector("5")), {4})));
  const MovementState shown = LookedUp(4, kHeavy, 5);
  ASSERT_EQ(turn_.State(), shown);

  const struct {
    RulesSet rules;
    MovementTexts texts;
    InputMessage expected;
  } refused[] = {
      {RulesSet::kBasic, Sector("0.9"), kBasicMessage},
      {RulesSet::kBasic, Sector("abc"), kBasicMessage},
      {RulesSet::kStandard, With(kThresholdOne, &MovementTexts::us_ships, ""),
       kStandardMessage},
      {RulesSet::kStandard, With(kThresholdOne, &MovementTexts::sector, "17.4"),
       kStandardMessage},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.texts.sector);
    // The empty list of dice makes a roll impossible, so this also shows that the request is
    // refused before rolling.
    EXPECT_EQ(Run(Request(r.rules, kLight, kBombardment, r.texts), {}),
              MovementOutcome(r.expected));
    EXPECT_EQ(turn_.State(), shown);
  }
}

// Sector 4.5 lies in range but names no row of the tables. The turn gives a record with no rolls
// and the earlier result, roll 7 for a Light formation, while the record's own size is Heavy
// because this request has nine ships. Size and shown orders can therefore belong to different
// turns.
TEST_F(MovementTurnRequestsTest, ANotWholeSectorShowsTheLatestResultAgain) {
  ASSERT_TRUE(std::holds_alternative<MovementRecord>(Run(
      Request(RulesSet::kStandard, kHeavy, kBombardment, kThresholdOne), {7})));
  const MovementState shown = LookedUp(7, kLight, 5);
  const MovementTexts half =
      With(kThresholdEight, &MovementTexts::sector, "4.5");
  EXPECT_EQ(Run(Request(RulesSet::kStandard, kLight, kBombardment, half), {}),
            MovementOutcome(MovementRecord{
                RulesSet::kStandard, half, kHeavy, kBombardment, {}, shown}));
  EXPECT_EQ(turn_.State(), shown);
}

// A source that hands out what another gives and keeps every value, as a
// shared table's log would.
class RecordingRandomSource final : public RandomSource {
 public:
  // Keeps a reference, so the wrapped source must outlive this object, and its sequence moves on
  // as if it were used directly.
  explicit RecordingRandomSource(RandomSource& source) : source_(source) {}
  // Passed on without being recorded; the numbers alone are enough for a replay.
  void Reseed() override { source_.Reseed(); }
  // Stores the number first and returns the stored one, so the log and the rules see the same
  // float.
  float NextUniform() override {
    uniforms_.push_back(source_.NextUniform());
    return uniforms_.back();
  }
  const std::vector<float>& Uniforms() const { return uniforms_; }

 private:
  RandomSource& source_;
  std::vector<float> uniforms_;
};

// A sitting played with the program's kind of generator, then replayed turn
// by turn from each turn's state before, request and random numbers: every
// record comes back the same, and so do the dice it lists.
TEST(MovementTurnReplayTest, ARecordedTurnReplaysToTheSameRecord) {
  MovementTables tables = PositionTables();
  // Empty entries make the Standard rules roll again now and then.
  for (int roll : {2, 5, 9}) tables.orders.Set(roll, kHeavy, 12, "");
  // The order matters, since the 4.5 request shows what the turn before it left. The last request
  // has threshold 3 (1 + 2, as floor(4 / 3) = 1 is above 0 US ships) and a Heavy formation in
  // sector 12. There a 5 or 9 meets an empty entry and rolls again, but a 2 gives "Ah" before the
  // table is read.
  const MovementRequest requests[] = {
      Request(RulesSet::kBasic, kLight, kBombardment, Sector("3")),
      Request(RulesSet::kStandard, kLight, kAttackTransports, kThresholdEight),
      Request(RulesSet::kStandard, kHeavy, kBombardment,
              With(kThresholdOne, &MovementTexts::zone, "12")),
      Request(RulesSet::kStandard, kLight, kBombardment,
              With(kThresholdEight, &MovementTexts::sector, "4.5")),
      Request(RulesSet::kBasic, kHeavy, kAttackTransports, Sector("16.6")),
      Request(RulesSet::kStandard, kLight, kBombardment,
              With(With(kThresholdOne, &MovementTexts::sector, "12"),
                   &MovementTexts::japanese_ships, "4")),
  };
  // The seed and the callback's value are constants, so neither varies from run to run.
  DefaultRandomSource generator(20270104, [] { return 43200.0f; });
  for (int round = 0; round < 20; ++round) {
    // The state starts empty in each round, but the generator carries on, so later rounds draw
    // further numbers.
    MovementState before;
    for (const MovementRequest& request : requests) {
      // A new recorder for each request, so that its list holds the numbers of this turn alone.
      RecordingRandomSource recording(generator);
      const MovementOutcome played =
          PlayTurn(tables, before, request, recording);
      ASSERT_TRUE(std::holds_alternative<MovementRecord>(played));
      const auto& record = std::get<MovementRecord>(played);
      SCOPED_TRACE(::testing::PrintToString(record));
      // One random number per roll is what makes the list of faces and the list of numbers
      // interchangeable below.
      EXPECT_EQ(record.rolls.size(), recording.Uniforms().size());

      // First replay: the very numbers that were drawn. The rules must also reseed once per roll,
      // because a source that is shared or logged sees those calls too.
      ScriptedRandomSource numbers(recording.Uniforms());
      EXPECT_EQ(PlayTurn(tables, before, request, numbers), played);
      EXPECT_EQ(numbers.Remaining(), 0u);
      EXPECT_EQ(numbers.Reseeds(), static_cast<int>(record.rolls.size()));

      // Second replay: numbers rebuilt from the recorded faces. They may differ from the drawn
      // ones, but they land on the same faces, so a record is enough to repeat its turn.
      ScriptedRandomSource dice(Uniforms(record.rolls));
      EXPECT_EQ(PlayTurn(tables, before, request, dice), played);

      // Hands the result on by hand, as PlayTurn gets the state before the turn as an argument.
      before = record.shown;
    }
  }
}

}  // namespace
}  // namespace vantor
