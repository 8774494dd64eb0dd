// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/rules/program_rules.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include "common/testing/scripted_random_source.h"
#include "gunnery/draw_record.h"
#include "gunnery/load_card_data.h"
#include "movement/movement_turn.h"

namespace vantor {
namespace {

using testing::ScriptedRandomSource;

std::unique_ptr<TableRules> Rules(const char* program) {
  auto rules = LoadTableRules(program, VANTOR_DATA_DIR);
  EXPECT_TRUE(rules) << rules.error();
  return rules ? std::move(rules).value() : nullptr;
}

const QJsonObject kDraw{
    {"firing", "BB"}, {"target", "CA"}, {"range", "short"}, {"factor", "12"}};

QJsonValue Deal(const TableRules& rules, const QJsonValue& before, int card,
                const QJsonObject& request = kDraw) {
  ScriptedRandomSource random = ScriptedRandomSource::ForDice({card}, 30);
  auto played = rules.Play(before, request, random);
  if (const QString* refusal = std::get_if<QString>(&played)) return *refusal;
  EXPECT_EQ(random.Remaining(), 0u);
  return std::get<QJsonObject>(played);
}

TEST(BroadsideAtATable, EachDealTakesItsCardFromItsOwnNumber) {
  const auto rules = Rules(kBroadsideRulesName);
  ASSERT_TRUE(rules);
  const CardTable cards = LoadCardData(VANTOR_DATA_DIR).value();
  for (const int card : {1, 17, 30}) {
    SCOPED_TRACE(card);
    const QJsonObject record = Deal(*rules, QJsonValue::Null, card).toObject();
    const DrawRecord expected =
        RecordOfCard(cards,
                     {ShipType::kBattleship, ShipType::kHeavyCruiser,
                      RangeBand::kShort, "12"},
                     12, static_cast<std::int16_t>(card), DeckCount{});
    EXPECT_EQ(record.value("card").toInt(), card);
    EXPECT_EQ(record.value("row").toInt(), expected.row);
    EXPECT_EQ(record.value("hull_boxes").toInt(), expected.hull_boxes);
    EXPECT_EQ(record.value("special").toString().toStdString(),
              expected.special_text);
    EXPECT_EQ(record.value("request").toObject(), kDraw);
  }
}

TEST(BroadsideAtATable, DecksCountReshuffleAndWaitForShuffleAsAlone) {
  const auto rules = Rules(kBroadsideRulesName);
  ASSERT_TRUE(rules);
  // A card that is not a reshuffle, and one that is.
  int plain = 0, reshuffle = 0;
  for (int card = 1; card <= 30; ++card) {
    const QString special = Deal(*rules, QJsonValue::Null, card)
                                .toObject()
                                .value("special")
                                .toString();
    (special == "Reshuffle" ? reshuffle : plain) = card;
  }
  ASSERT_NE(plain, 0);
  ASSERT_NE(reshuffle, 0);

  QJsonValue state = QJsonValue::Null;
  for (int draw = 1; draw <= 29; ++draw) {
    state = Deal(*rules, state, plain);
    const QJsonObject deck = state.toObject().value("deck").toObject();
    // The 29th draw since the shuffle shuffles the deck by itself.
    EXPECT_EQ(deck.value("dealt").toInt(), draw % 29) << draw;
  }
  // Other decks keep their own count.
  const QJsonObject other{
      {"firing", "DD"}, {"target", "CA"}, {"range", "long"}, {"factor", "3"}};
  state = Deal(*rules, state, plain, other);
  state = Deal(*rules, state, plain);
  const QJsonArray decks = state.toObject().value("decks").toArray();
  EXPECT_EQ(decks[0].toObject().value("dealt").toInt(), 1);
  EXPECT_EQ(decks[3].toObject().value("dealt").toInt(), 1);

  state = Deal(*rules, state, reshuffle);
  EXPECT_TRUE(
      state.toObject().value("deck").toObject().value("waits").toBool());
  EXPECT_EQ(Deal(*rules, state, plain, other).toString(),
            "The BB deck waits for Shuffle.");
  ScriptedRandomSource none({});
  auto shuffled = rules->Play(state, {{"shuffle", true}}, none);
  ASSERT_TRUE(std::holds_alternative<QJsonObject>(shuffled));
  const QJsonObject record = std::get<QJsonObject>(shuffled);
  EXPECT_EQ(record.value("shuffle").toString(), "BB");
  EXPECT_EQ(record.value("decks").toArray()[0].toObject(),
            (QJsonObject{{"dealt", 0}, {"waits", false}}));
  EXPECT_EQ(Deal(*rules, record, plain).toObject().value("card").toInt(),
            plain);
  auto again = rules->Play(record, {{"shuffle", true}}, none);
  EXPECT_EQ(std::get<QString>(again), "No deck waits for Shuffle.");
}

TEST(BroadsideAtATable, RefusesWhatCannotBeDrawn) {
  const auto rules = Rules(kBroadsideRulesName);
  ASSERT_TRUE(rules);
  QJsonObject notANumber = kDraw;
  notANumber["factor"] = "12x";
  QJsonObject noTarget = kDraw;
  noTarget.remove("target");
  EXPECT_EQ(Deal(*rules, QJsonValue::Null, 1, notANumber).toString(),
            "The gunnery factor is not a number.");
  EXPECT_TRUE(Deal(*rules, QJsonValue::Null, 1, noTarget)
                  .toString()
                  .startsWith("A draw names"));
}

TEST(HelmplotAtATable, AGetResultIsTheTurnOfTheRules) {
  const auto rules = Rules(kHelmplotRulesName);
  ASSERT_TRUE(rules);
  const MovementTables tables = LoadMovementTables(VANTOR_DATA_DIR).value();
  const QJsonObject request{{"rules", "basic"},
                            {"ship_size", "heavy"},
                            {"mission", "bombardment"},
                            {"sector", "7"},
                            {"zone", ""},
                            {"japanese_ships", ""},
                            {"reference_distance", ""},
                            {"edge_distance", ""},
                            {"us_ships", ""}};
  for (const int face : {1, 4, 10}) {
    SCOPED_TRACE(face);
    // A 1 is rolled again under the Basic rules.
    ScriptedRandomSource random = ScriptedRandomSource::ForDice({face, 5}, 10);
    ScriptedRandomSource same = ScriptedRandomSource::ForDice({face, 5}, 10);
    auto played = rules->Play(QJsonValue::Null, request, random);
    ASSERT_TRUE(std::holds_alternative<QJsonObject>(played))
        << std::get<QString>(played).toStdString();
    const QJsonObject record = std::get<QJsonObject>(played);
    MovementRequest turn;
    turn.ship_size = ShipSize::kHeavy;
    turn.texts.sector = "7";
    const MovementRecord expected =
        std::get<MovementRecord>(PlayTurn(tables, {}, turn, same));
    EXPECT_EQ(record.value("die_roll").toInt(), expected.shown.die_roll);
    EXPECT_EQ(record.value("orders").toString().toStdString(),
              expected.shown.orders);
    EXPECT_EQ(record.value("facing_side").toInt(), expected.shown.facing_side);
    EXPECT_EQ(record.value("rolls").toArray().size(),
              qsizetype(expected.rolls.size()));
    EXPECT_EQ(record.value("ship_size").toString(), "heavy");
  }
  QJsonObject bad = request;
  bad["sector"] = "seven";
  ScriptedRandomSource unused({});
  EXPECT_TRUE(std::holds_alternative<QString>(
      rules->Play(QJsonValue::Null, bad, unused)));
}

}  // namespace
}  // namespace vantor
