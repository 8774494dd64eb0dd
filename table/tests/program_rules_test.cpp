// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/rules/program_rules.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "common/testing/scripted_random_source.h"
#include "gunnery/draw_record.h"
#include "gunnery/load_card_data.h"
#include "movement/movement_turn.h"

namespace vantor {
namespace {

using testing::ScriptedRandomSource;

// Plays requests through the table rules of Broadside and Helmplot with scripted dice, and
// compares the records with what the programs' own functions give for the same data, or with fixed
// JSON text. Rules are loaded once per test or case and keep no game state: each record is handed
// back in as the state before the next request, so deck counts travel in the records. A failed
// load is reported here and returned as null, so a test must assert the pointer before using it.
std::unique_ptr<TableRules> Rules(const char* program) {
  auto rules = LoadTableRules(program, VANTOR_DATA_DIR);
  EXPECT_TRUE(rules) << rules.error();
  return rules ? std::move(rules).value() : nullptr;
}

// The values are all text, the factor included, as the rules expect to parse it themselves. Tests
// that need a variant copy this object and change the copy.
const QJsonObject kDraw{
    {"firing", "BB"}, {"target", "CA"}, {"range", "short"}, {"factor", "12"}};

// Plays one request with a single 30-sided roll scripted to show card. The result is the record as
// an object, or the refusal as a string; a caller that asks for the wrong kind gets an empty
// value, not an error.
QJsonValue Deal(const TableRules& rules, const QJsonValue& before, int card,
                const QJsonObject& request = kDraw) {
  ScriptedRandomSource random = ScriptedRandomSource::ForDice({card}, 30);
  auto played = rules.Play(before, request, random);
  // Returned before the count below, which would fail if a refused request left its roll unused.
  if (const QString* refusal = std::get_if<QString>(&played)) return *refusal;
  // The script held one number, so an accepted draw must have used it.
  EXPECT_EQ(random.Remaining(), 0u);
  return std::get<QJsonObject>(played);
}

TEST(BroadsideAtATable, EachDealTakesItsCardFromItsOwnNumber) {
  const auto rules = Rules(kBroadsideAtTable);
  ASSERT_TRUE(rules);
  const CardTable cards = LoadCardData(VANTOR_DATA_DIR).value();
  // Both ends of the deck and a card between them.
  for (const int card : {1, 17, 30}) {
    SCOPED_TRACE(card);
    const QJsonObject record = Deal(*rules, QJsonValue::Null, card).toObject();
    // Looks the card up directly, without the table rules. The factor is given twice, as the text
    // "12" and as the number 12, and the deck count is a fresh one.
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
  const auto rules = Rules(kBroadsideAtTable);
  ASSERT_TRUE(rules);
  // A card that is not a reshuffle, and one that is.
  int plain = 0, reshuffle = 0;
  // Finds the two kinds of card from the data instead of fixing their numbers here. Each deal
  // starts from null, so no deck count or wait carries over from the card before. The last card of
  // each kind is kept.
  for (int card = 1; card <= 30; ++card) {
    const QString special = Deal(*rules, QJsonValue::Null, card)
                                .toObject()
                                .value("special")
                                .toString();
    (special == "Reshuffle" ? reshuffle : plain) = card;
  }
  // Cards start at 1, so 0 means that no card of that kind was found.
  ASSERT_NE(plain, 0);
  ASSERT_NE(reshuffle, 0);

  QJsonValue state = QJsonValue::Null;
  // Each record becomes the next state. The count runs 1, 2 and so on to 28, and the 29th draw
  // brings it back to 0, which is where the BB deck stands after the loop.
  for (int draw = 1; draw <= 29; ++draw) {
    state = Deal(*rules, state, plain);
    const QJsonObject deck = state.toObject().value("deck").toObject();
    // The 29th draw since the shuffle shuffles the deck by itself.
    EXPECT_EQ(deck.value("dealt").toInt(), draw % 29) << draw;
  }
  // Other decks keep their own count.
  const QJsonObject other{
      {"firing", "DD"}, {"target", "CA"}, {"range", "long"}, {"factor", "3"}};
  // One draw from the DD deck and one from the BB deck, whose count is 0 here, must leave 1 in
  // each. With a shared count, one of them would show 2. BB is at index 0 of decks and DD at index
  // 3.
  state = Deal(*rules, state, plain, other);
  state = Deal(*rules, state, plain);
  const QJsonArray decks = state.toObject().value("decks").toArray();
  EXPECT_EQ(decks[0].toObject().value("dealt").toInt(), 1);
  EXPECT_EQ(decks[3].toObject().value("dealt").toInt(), 1);

  state = Deal(*rules, state, reshuffle);
  EXPECT_TRUE(
      state.toObject().value("deck").toObject().value("waits").toBool());
  // The request is for the DD deck, yet it is refused: a waiting deck holds up draws from the
  // others too. The refusal is not stored in state, so the shuffle below still starts from the
  // waiting record.
  EXPECT_EQ(Deal(*rules, state, plain, other).toString(),
            "The BB deck waits for Shuffle.");
  // A shuffle rolls nothing, so the source is empty.
  ScriptedRandomSource none({});
  // The request does not say which deck; the rules find the waiting one in the state, and the
  // record names it.
  auto shuffled = rules->Play(state, {{"shuffle", true}}, none);
  ASSERT_TRUE(std::holds_alternative<QJsonObject>(shuffled));
  const QJsonObject record = std::get<QJsonObject>(shuffled);
  EXPECT_EQ(record.value("shuffle").toString(), "BB");
  EXPECT_EQ(record.value("decks").toArray()[0].toObject(),
            (QJsonObject{{"dealt", 0}, {"waits", false}}));
  // The shuffle's record serves as a state like any other, and the draw that was held up now goes
  // through.
  EXPECT_EQ(Deal(*rules, record, plain).toObject().value("card").toInt(),
            plain);
  // Played on the shuffle's record, where the wait is already cleared, so a second shuffle has
  // nothing to act on.
  auto again = rules->Play(record, {{"shuffle", true}}, none);
  EXPECT_EQ(std::get<QString>(again), "No deck waits for Shuffle.");
}

TEST(BroadsideAtATable, RefusesWhatCannotBeDrawn) {
  const auto rules = Rules(kBroadsideAtTable);
  ASSERT_TRUE(rules);
  QJsonObject notANumber = kDraw;
  // Starts with a valid number, so a parser that stopped at the first bad character would wrongly
  // accept it as 12.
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
  const auto rules = Rules(kHelmplotAtTable);
  ASSERT_TRUE(rules);
  const MovementTables tables = LoadMovementTables(VANTOR_DATA_DIR).value();
  // Every field is present, and those a Basic turn leaves unused are empty text.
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
    // A source is used up as it is read, so the rules and the direct call each need their own with
    // the same script. With face 1 both read 1 and then 5. When the first roll stands the 5 stays
    // unread, so this test does not check that the script is used up.
    ScriptedRandomSource same = ScriptedRandomSource::ForDice({face, 5}, 10);
    auto played = rules->Play(QJsonValue::Null, request, random);
    // The text after << is evaluated only when the assertion fails, which is when the variant
    // holds the refusal; otherwise std::get would throw.
    ASSERT_TRUE(std::holds_alternative<QJsonObject>(played))
        << std::get<QString>(played).toStdString();
    const QJsonObject record = std::get<QJsonObject>(played);
    // Only the size and the sector are set. The defaults of the other fields must agree with the
    // request above (Basic rules, bombardment, empty texts), or the two turns would differ.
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
  // A sector that is not a number must be refused, not read as 0.
  QJsonObject bad = request;
  bad["sector"] = "seven";
  ScriptedRandomSource unused({});
  EXPECT_TRUE(std::holds_alternative<QString>(
      rules->Play(QJsonValue::Null, bad, unused)));
}

// The records of earlier sittings, byte for byte as their logs hold them:
// the checker plays each request again and compares, so a record written
// any other way would make an honest log fail its check.
TEST(TableRecords, AreTheBytesEarlierLogsHold) {
  struct Case {
    const char* name;
    const char* program;
    const char* before;  // "null" before a stream's first result
    const char* request;
    std::vector<float> uniforms;
    const char* record;
  };
  // Gives the uniform number that makes a die of n sides show face, so a case can list its rolls
  // as faces: 30 sides for cards, 10 for movement.
  const auto die = [](int face, int n) {
    return ScriptedRandomSource::UniformForFace(face, n);
  };
  // The records list their keys alphabetically because QJsonObject writes them sorted. In the
  // second case the DD deck goes from 28 to 0, its 29th draw. In the third only the waiting CA
  // deck is reset, from 5 to 0, while the counts 3 and 1 stay. In the last a 3 is followed by a 7:
  // both are in rolls, and die_roll is the 7.
  const Case cases[] = {
      {"a first draw",
       kBroadsideAtTable,
       "null",
       R"({"factor":"12","firing":"BB","range":"short","target":"CA"})",
       {die(17, 30)},
       R"({"card":17,"deck":{"dealt":1,"waits":false},)"
       R"("decks":[{"dealt":1,"waits":false},{"dealt":0,"waits":false},)"
       R"({"dealt":0,"waits":false},{"dealt":0,"waits":false}],)"
       R"("hull_boxes":1,)"
       R"("request":{"factor":"12","firing":"BB","range":"short",)"
       R"("target":"CA"},"row":2,"special":""})"},
      {"a draw after others",
       kBroadsideAtTable,
       R"({"decks":[{"dealt":3,"waits":false},{"dealt":0,"waits":false},)"
       R"({"dealt":0,"waits":false},{"dealt":28,"waits":false}]})",
       R"({"factor":"7.5","firing":"DD","range":"long","target":"CL"})",
       {die(2, 30)},
       R"({"card":2,"deck":{"dealt":0,"waits":false},)"
       R"("decks":[{"dealt":3,"waits":false},{"dealt":0,"waits":false},)"
       R"({"dealt":0,"waits":false},{"dealt":0,"waits":false}],)"
       R"("hull_boxes":0,)"
       R"("request":{"factor":"7.5","firing":"DD","range":"long",)"
       R"("target":"CL"},"row":3,"special":"Mast shot away"})"},
      {"a shuffle",
       kBroadsideAtTable,
       R"({"decks":[{"dealt":3,"waits":false},{"dealt":5,"waits":true},)"
       R"({"dealt":0,"waits":false},{"dealt":1,"waits":false}]})",
       R"({"shuffle":true})",
       {},
       R"({"decks":[{"dealt":3,"waits":false},{"dealt":0,"waits":false},)"
       R"({"dealt":0,"waits":false},{"dealt":1,"waits":false}],)"
       R"("shuffle":"CA"})"},
      {"a Basic result",
       kHelmplotAtTable,
       "null",
       R"({"edge_distance":"","japanese_ships":"","mission":"bombardment",)"
       R"("reference_distance":"","rules":"basic","sector":"7",)"
       R"("ship_size":"heavy","us_ships":"","zone":""})",
       {die(1, 10), die(4, 10)},
       R"({"die_roll":4,"facing_side":2,"mission":"bombardment",)"
       R"("orders":"From enemy, torp range","rolls":[1,4],"rules":"basic",)"
       R"("ship_size":"heavy","texts":{"edge_distance":"",)"
       R"("japanese_ships":"","reference_distance":"","sector":"7",)"
       R"("us_ships":"","zone":""}})"},
      {"a Standard result",
       kHelmplotAtTable,
       R"({"die_roll":4,"facing_side":2,"mission":"bombardment",)"
       R"("orders":"x","rolls":[4],"rules":"basic","ship_size":"light",)"
       R"("texts":{"edge_distance":"","japanese_ships":"",)"
       R"("reference_distance":"","sector":"3","us_ships":"","zone":""}})",
       R"({"edge_distance":"10","japanese_ships":"9",)"
       R"("mission":"attack transports","reference_distance":"12",)"
       R"("rules":"standard","sector":"5","ship_size":"light",)"
       R"("us_ships":"2","zone":"2"})",
       {die(3, 10), die(7, 10)},
       R"({"die_roll":7,"facing_side":3,"mission":"attack transports",)"
       R"("orders":"Ah","rolls":[3,7],"rules":"standard",)"
       R"("ship_size":"heavy","texts":{"edge_distance":"10",)"
       R"("japanese_ships":"9","reference_distance":"12","sector":"5",)"
       R"("us_ships":"2","zone":"2"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rules = Rules(c.program);
    ASSERT_TRUE(rules);
    // A JSON document's root is an array or an object, so a bare null would not parse into one.
    // The text is wrapped in brackets and its first element taken.
    const QJsonValue before =
        QJsonDocument::fromJson(QByteArray("[") + c.before + "]").array().at(0);
    const QJsonObject request = QJsonDocument::fromJson(c.request).object();
    ScriptedRandomSource random(c.uniforms);
    auto played = rules->Play(before, request, random);
    ASSERT_TRUE(std::holds_alternative<QJsonObject>(played))
        << std::get<QString>(played).toStdString();
    // Compares the whole text, so an added field or a number written another way fails, not just a
    // changed value.
    EXPECT_EQ(QJsonDocument(std::get<QJsonObject>(played))
                  .toJson(QJsonDocument::Compact)
                  .toStdString(),
              c.record);
    // Leftover numbers would mean that a roll listed in the case, such as a second one, was never
    // made.
    EXPECT_EQ(random.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace vantor
