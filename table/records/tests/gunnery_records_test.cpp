// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/records/gunnery_records.h"

#include <gtest/gtest.h>

#include <string>

#include "table/records/tests/json_text.h"

namespace vantor {
namespace {

using testing::Parsed;
using testing::With;
using testing::Written;

// A CA card that said "Reshuffle", as a log of an earlier sitting holds it:
// the deck now waits, and the other decks have dealt.
const std::string kReshuffleDraw =
    R"({"card":30,"deck":{"dealt":12,"waits":true},)"
    R"("decks":[{"dealt":4,"waits":false},{"dealt":12,"waits":true},)"
    R"({"dealt":0,"waits":false},{"dealt":28,"waits":false}],)"
    R"("hull_boxes":3,)"
    R"("request":{"factor":"0.5","firing":"CA","range":"medium",)"
    R"("target":"DD"},"row":1,"special":"Reshuffle"})";

// Holds the gunnery JSON to fixed texts. Draw records, shuffle records and requests are parsed,
// checked field by field, written again and compared with the same text, so a renamed key or a
// changed shape fails here. The literals therefore have sorted keys and no spaces, as Written
// gives them. The last test goes the other way: it spoils one thing at a time in readable JSON and
// expects the readers to give nothing.
TEST(GunneryRecords, ReadAnEarlierDrawAndWriteItBackTheSame) {
  const QJsonObject json = Parsed(kReshuffleDraw);
  const std::optional<DrawRecord> draw = DrawRecordOf(json);
  const std::optional<DeckCounts> decks = DeckCountsOf(json);
  // ASSERT stops the test here, because the lines below dereference both optionals.
  ASSERT_TRUE(draw);
  ASSERT_TRUE(decks);
  EXPECT_EQ(draw->request,
            (GunneryRequest{ShipType::kHeavyCruiser, ShipType::kDestroyer,
                            RangeBand::kMedium, "0.5"}));
  EXPECT_EQ(draw->card_number, 30);
  EXPECT_EQ(draw->row, 1);
  EXPECT_EQ(draw->hull_boxes, 3);
  EXPECT_EQ(draw->special_text, "Reshuffle");
  // The same count stands twice in the record: as "deck", and as the second entry of "decks",
  // which is the CA deck's place.
  EXPECT_EQ(draw->deck, (DeckCount{12, true}));
  // 28 is the highest count that reads; the refusal cases below try 29.
  EXPECT_EQ((*decks)[Index(ShipType::kDestroyer)], (DeckCount{28, false}));
  EXPECT_EQ(WaitingDeckOf(*decks), ShipType::kHeavyCruiser);
  EXPECT_FALSE(ShuffledDeckOf(json));
  // The draw holds only its own deck's count, so the writer needs all four passed in beside it to
  // give the full text again.
  EXPECT_EQ(Written(DrawRecordJson(*draw, *decks)), kReshuffleDraw);
}

TEST(GunneryRecords, ReadAnEarlierShuffleAndWriteItBackTheSame) {
  // The state after shuffling the deck that waited in kReshuffleDraw: CA goes from 12 and waiting
  // to 0 and not waiting, while 4, 0 and 28 stay as they were.
  const std::string shuffle =
      R"({"decks":[{"dealt":4,"waits":false},{"dealt":0,"waits":false},)"
      R"({"dealt":0,"waits":false},{"dealt":28,"waits":false}],)"
      R"("shuffle":"CA"})";
  const QJsonObject json = Parsed(shuffle);
  const std::optional<ShipType> shuffled = ShuffledDeckOf(json);
  const std::optional<DeckCounts> decks = DeckCountsOf(json);
  // Comparing an empty optional with a value is false, so this one check also guards the
  // dereference of shuffled below.
  ASSERT_EQ(shuffled, ShipType::kHeavyCruiser);
  ASSERT_TRUE(decks);
  EXPECT_FALSE(WaitingDeckOf(*decks));
  EXPECT_FALSE(DrawRecordOf(json));
  EXPECT_EQ(Written(ShuffleRecordJson(*shuffled, *decks)), shuffle);
}

TEST(GunneryRecords, RequestsReadBackAsTheyWereWritten) {
  // The second request has an empty factor and still reads: the reader asks only that the factor
  // is text, not that it is a number.
  for (const std::string request :
       {R"({"factor":"12","firing":"BB","range":"short","target":"CL"})",
        R"({"factor":"","firing":"DD","range":"long","target":"BB"})"}) {
    SCOPED_TRACE(request);
    const std::optional<GunneryRequest> draw = DrawRequestOf(Parsed(request));
    ASSERT_TRUE(draw);
    EXPECT_EQ(Written(DrawRequestJson(*draw)), request);
    // The two kinds of request exclude each other: a draw is not taken for a shuffle, and below, a
    // shuffle gives no draw.
    EXPECT_FALSE(IsShuffleRequest(Parsed(request)));
  }
  EXPECT_EQ(Written(ShuffleRequestJson()), R"({"shuffle":true})");
  EXPECT_TRUE(IsShuffleRequest(ShuffleRequestJson()));
  EXPECT_FALSE(DrawRequestOf(ShuffleRequestJson()));
}

TEST(GunneryRecords, RefuseWhatTheyCannotRead) {
  const QJsonObject draw = Parsed(kReshuffleDraw);
  const QJsonObject request = draw.value("request").toObject();
  // Each case changes one field of a record that reads, so the refusal comes from that field
  // alone. An empty {} puts a JSON null there; the key itself stays.
  const struct {
    const char* name;
    QJsonObject record;
  } drawCases[] = {
      {"a ship type not abbreviated",
       With(draw, "request", With(request, "firing", "Battleship"))},
      {"a range band of another case",
       With(draw, "request", With(request, "range", "Short"))},
      {"a factor as a number",
       With(draw, "request", With(request, "factor", 12))},
      {"no target", With(draw, "request", With(request, "target", {}))},
      {"card 0", With(draw, "card", 0)},
      {"card 31", With(draw, "card", 31)},
      {"a card not whole", With(draw, "card", 2.5)},
      {"a card as text", With(draw, "card", "2")},
      {"no special text", With(draw, "special", {})},
      {"a deck past its 29th draw",
       With(draw, "deck", QJsonObject{{"dealt", 29}, {"waits", false}})},
      {"a deck without its wait",
       With(draw, "deck", QJsonObject{{"dealt", 1}})},
  };
  for (const auto& c : drawCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DrawRecordOf(c.record));
  }

  // Builds a record that has "decks" and nothing else, so no other field can cause the refusal.
  const auto decks = [](const std::string& counts) {
    return Parsed(R"({"decks":[)" + counts + "]}");
  };
  // A count that reads. Where four decks are given, the first three are this one and only the last
  // is wrong.
  const std::string fresh = R"({"dealt":0,"waits":false})";
  const struct {
    const char* name;
    QJsonObject record;
  } countCases[] = {
      {"three decks", decks(fresh + "," + fresh + "," + fresh)},
      {"five decks",
       decks(fresh + "," + fresh + "," + fresh + "," + fresh + "," + fresh)},
      {"a count below 0", decks(fresh + "," + fresh + "," + fresh +
                                R"(,{"dealt":-1,"waits":false})")},
      {"a count of 29", decks(fresh + "," + fresh + "," + fresh +
                              R"(,{"dealt":29,"waits":false})")},
      {"a wait as a number",
       decks(fresh + "," + fresh + "," + fresh + R"(,{"dealt":1,"waits":1})")},
      {"no decks", QJsonObject{}},
  };
  // The last case is an empty object, which is refused although null is accepted: a record without
  // its decks is not the same as having no record yet.
  for (const auto& c : countCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DeckCountsOf(c.record));
  }
  // Before a stream's first result every deck is fresh.
  EXPECT_EQ(DeckCountsOf(QJsonValue::Null), DeckCounts{});
}

}  // namespace
}  // namespace vantor
