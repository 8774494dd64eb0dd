// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/records/movement_records.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <string>

#include "table/records/tests/json_text.h"

namespace vantor {
namespace {

using testing::Parsed;
using testing::With;
using testing::Written;

// A Standard result as a log of an earlier sitting holds it; the orders
// came from a table file in Windows-1252, read into UTF-8.
const std::string kStandardRecord =
    R"({"die_roll":3,"facing_side":5,"mission":"attack transports",)"
    "\"orders\":\"Ah \xC3\xA0 droite\","
    R"("rolls":[8,1,3],"rules":"standard","ship_size":"light",)"
    R"("texts":{"edge_distance":"10","japanese_ships":"2",)"
    R"("reference_distance":"11","sector":"5","us_ships":"0",)"
    R"("zone":"6"}})";

// Holds the movement JSON to fixed texts, in both directions. A full record and two requests are
// read, written again and compared character by character, which fixes the key names, the nesting
// and the handling of UTF-8. The state taken from a record is checked against the result that
// record shows. The refusal test then spoils one field at a time and expects both the record
// reader and the state reader to give nothing.
TEST(MovementRecords, ReadAnEarlierRecordAndWriteItBackTheSame) {
  const std::optional<MovementRecord> record =
      MovementRecordOf(Parsed(kStandardRecord));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->rules, RulesSet::kStandard);
  EXPECT_EQ(record->ship_size, ShipSize::kLight);
  EXPECT_EQ(record->mission, Mission::kAttackTransports);
  // The values stand in member order, from sector to us_ships, not in the sorted order of the JSON
  // keys.
  EXPECT_EQ(record->texts, (MovementTexts{"5", "6", "2", "11", "10", "0"}));
  EXPECT_EQ(record->rolls, (std::vector<int>{8, 1, 3}));
  // The two escaped bytes are one letter, à, in UTF-8. They must come through std::string and
  // QString unchanged for the text below to match.
  EXPECT_EQ(record->shown, (MovementState{3, "Ah \xC3\xA0 droite", 5}));
  EXPECT_EQ(Written(MovementRecordJson(*record)), kStandardRecord);
  EXPECT_EQ(MovementStateOf(Parsed(kStandardRecord)), record->shown);
  // Before a stream's first result nothing is shown yet.
  EXPECT_EQ(MovementStateOf(QJsonValue::Null), MovementState{});
}

TEST(MovementRecords, RequestsReadBackAsTheyWereWritten) {
  // Boxes travel exactly as typed: " 5" keeps its space and "2x" its letter, and an empty box is
  // written as "" instead of being left out.
  for (const std::string request : {
           R"({"edge_distance":"","japanese_ships":"",)"
           R"("mission":"bombardment","reference_distance":"",)"
           R"("rules":"basic","sector":"7","ship_size":"heavy",)"
           R"("us_ships":"","zone":""})",
           R"({"edge_distance":"10","japanese_ships":"9",)"
           R"("mission":"attack transports","reference_distance":"12",)"
           R"("rules":"standard","sector":" 5","ship_size":"light",)"
           R"("us_ships":"2x","zone":"2"})",
       }) {
    SCOPED_TRACE(request);
    const std::optional<MovementRequest> read =
        MovementRequestOf(Parsed(request));
    ASSERT_TRUE(read);
    EXPECT_EQ(Written(MovementRequestJson(*read)), request);
  }
  // A box left out is an empty box.
  const auto sectorOnly = MovementRequestOf(
      Parsed(R"({"mission":"bombardment","rules":"basic","sector":"7",)"
             R"("ship_size":"light"})"));
  ASSERT_TRUE(sectorOnly);
  EXPECT_EQ(sectorOnly->texts, (MovementTexts{"7", "", "", "", "", ""}));
}

TEST(MovementRecords, RefuseWhatTheyCannotRead) {
  const QJsonObject record = Parsed(kStandardRecord);
  // toObject() gives a copy, so removing the zone here leaves the good record whole for the other
  // cases.
  QJsonObject noZone = record.value("texts").toObject();
  noZone.remove("zone");
  // In the case of a roll as text, the first roll is good and the second is not, so the reader has
  // to look past the first one to refuse it.
  const struct {
    const char* name;
    QJsonObject record;
  } cases[] = {
      {"a rules set of no name", With(record, "rules", "expert")},
      {"a mission of another case", With(record, "mission", "Bombardment")},
      {"no ship size", With(record, "ship_size", {})},
      {"texts without the zone", With(record, "texts", noZone)},
      {"a roll as text", With(record, "rolls", QJsonArray{8, "1"})},
      {"rolls not a list", With(record, "rolls", 8)},
      {"a die roll not whole", With(record, "die_roll", 3.5)},
      {"orders as a number", With(record, "orders", 4)},
      {"no facing side", With(record, "facing_side", {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(MovementRecordOf(c.record));
    // The state needs only the shown result, yet a bad roll or mission refuses it too, because the
    // whole record must read first.
    EXPECT_FALSE(MovementStateOf(c.record));
  }
  const QJsonObject request{{"rules", "basic"},
                            {"ship_size", "light"},
                            {"mission", "bombardment"},
                            {"sector", "7"}};
  // The unchanged request is checked first, so the two refusals after it can come only from the
  // choice that was replaced, once by an unknown name and once by null.
  for (const char* choice : {"rules", "ship_size", "mission"}) {
    SCOPED_TRACE(choice);
    EXPECT_TRUE(MovementRequestOf(request));
    EXPECT_FALSE(MovementRequestOf(With(request, choice, "other")));
    EXPECT_FALSE(MovementRequestOf(With(request, choice, {})));
  }
}

}  // namespace
}  // namespace vantor
