// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The deal at a shared table: a card drawn from one u as it is dealt, the
// deck's count and its rules, refusals that take no chance, and a sitting
// replayed from its requests and random numbers.
#include "gunnery/table_deal.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "gunnery/decks.h"
#include "gunnery/testing/card_file_fixture.h"
#include "gunnery/testing/recording_random_source.h"

namespace vantor {
namespace {

using testing::Encoded;
using testing::kBB;
using testing::kCA;
using testing::kCL;
using testing::kDD;
using testing::kLong;
using testing::kMedium;
using testing::kShort;
using testing::ScriptedRandomSource;
using testing::TableOfTarget;

// A request names its choices: a range band, or a bare number, where a
// ship type belongs does not compile.
template <class T>
constexpr bool kFitsFiring = requires {
  GunneryRequest{.firing = T{}};
};
template <class T>
constexpr bool kFitsRange = requires {
  GunneryRequest{.range = T{}};
};
static_assert(kFitsFiring<ShipType> && kFitsRange<RangeBand>);
static_assert(!kFitsFiring<RangeBand> && !kFitsFiring<int>);
static_assert(!kFitsRange<ShipType> && !kFitsRange<int>);
static_assert(!std::is_convertible_v<RangeBand, ShipType> &&
              !std::is_convertible_v<int, ShipType>);

constexpr int kReshuffleCard = 13;

const CardTable& Cards() {
  static const CardTable cards = [] {
    std::array<testing::CardFileLayout, kShipTypes> layouts;
    for (auto& layout : layouts) {
      layout.special_texts = {{kReshuffleCard, "Reshuffle"}};
    }
    return testing::EncodedCardTable(layouts);
  }();
  return cards;
}

DrawRecord Dealt(const std::variant<DrawRecord, DrawRefusal>& deal) {
  const auto* record = std::get_if<DrawRecord>(&deal);
  if (record == nullptr) {
    ADD_FAILURE() << "no card dealt";
    return {};
  }
  return *record;
}

TEST(DealAtTable, DealsOneCardFromOneUniform) {
  const struct {
    float u;
    int card;
  } cases[] = {{0.0f, 1},
               {ScriptedRandomSource::UniformForFace(17, 30), 17},
               {0.5f, 16},
               {0.99999994f, 30}};
  const GunneryRequest request{kCA, kDD, kMedium, " 12.5 "};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    ScriptedRandomSource random({c.u});
    const DrawRecord record =
        Dealt(DealAtTable(DeckCount{.dealt = 4}, request, Cards(), random));
    EXPECT_EQ(random.Used(), 1u);
    EXPECT_EQ(random.Reseeds(), 0);
    // 12.5 is row 4 of a heavy cruiser's card.
    EXPECT_EQ(record,
              (DrawRecord{
                  .request = request,
                  .card_number = static_cast<std::int16_t>(c.card),
                  .row = 4,
                  .hull_boxes = Encoded(c.card, 4, TableOfTarget(kDD), kMedium),
                  .special_text = testing::EncodedSpecialText(kCA, c.card),
                  .deck = {.dealt = 5}}));
  }
}

// The same card gives the same record as the solitary deal: one set of
// rules behind both.
TEST(DealAtTable, GivesTheRecordADeckGivesForTheSameCard) {
  for (int card : {1, 9, kReshuffleCard, 30}) {
    SCOPED_TRACE(card);
    ScriptedRandomSource shuffle = testing::ScriptedDecks({{card}});
    Decks decks;
    decks.ShuffleDeck(kBB, shuffle);
    const GunneryRequest request{kBB, kCL, kLong, "26"};
    ScriptedRandomSource none({});
    const std::optional<DrawRecord> alone =
        decks.DrawCard(Cards(), request, none);
    ScriptedRandomSource random(
        {ScriptedRandomSource::UniformForFace(card, kCardsPerDeck)});
    ASSERT_TRUE(alone);
    EXPECT_EQ(Dealt(DealAtTable(DeckCount{}, request, Cards(), random)),
              *alone);
  }
}

TEST(DealAtTable, KeepsTheDecksCount) {
  const struct {
    int dealt_before;
    int card;
    DeckCount after;
  } cases[] = {
      {0, 5, {.dealt = 1}},
      {27, 5, {.dealt = 28}},
      // The 29th draw shuffles the deck by itself.
      {28, 5, {.dealt = 0}},
      // A reshuffle card still hits; the deck then waits for Shuffle.
      {3, kReshuffleCard, {.dealt = 4, .waits_for_shuffle = true}},
      {28, kReshuffleCard, {.dealt = 0, .waits_for_shuffle = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "dealt " << c.dealt_before << ", card " << c.card);
    ScriptedRandomSource random(
        {ScriptedRandomSource::UniformForFace(c.card, kCardsPerDeck)});
    const DrawRecord record =
        Dealt(DealAtTable(DeckCount{.dealt = c.dealt_before},
                          {kDD, kBB, kShort, "60"}, Cards(), random));
    EXPECT_EQ(record.deck, c.after);
    EXPECT_EQ(record.DeckShuffledItself(), c.after.dealt == 0);
    EXPECT_EQ(record.hull_boxes,
              Encoded(c.card, 10, TableOfTarget(kBB), kShort));
  }
}

TEST(DealAtTable, RefusesWithoutTakingChance) {
  const GunneryRequest request{kCL, kCA, kMedium, "4"};
  ScriptedRandomSource random({0.5f});
  EXPECT_EQ(
      std::get<DrawRefusal>(DealAtTable({.dealt = 4, .waits_for_shuffle = true},
                                        request, Cards(), random)),
      DrawRefusal::kNotReady);
  for (const char* factor : {"", "0 x", "abc", "1E999", "1,5"}) {
    SCOPED_TRACE(factor);
    EXPECT_EQ(std::get<DrawRefusal>(DealAtTable({}, {kCL, kCA, kMedium, factor},
                                                Cards(), random)),
              DrawRefusal::kFactorNotANumber);
  }
  EXPECT_EQ(random.Used(), 0u);
  EXPECT_EQ(random.Reseeds(), 0);
  EXPECT_THROW(DealAtTable({.dealt = 29}, request, Cards(), random),
               std::out_of_range);
  EXPECT_THROW(DealAtTable({.dealt = -1}, request, Cards(), random),
               std::out_of_range);
}

// One turn of a sitting as a table keeps it: the count before, what was
// asked, the random numbers the deal took, and what it dealt.
struct Turn {
  DeckCount before;
  GunneryRequest request;
  std::vector<float> uniforms;
  DrawRecord record;
};

// A sitting long enough for a deck to shuffle itself, dealt from a real
// generator and written down as it goes.
std::vector<Turn> RecordedSitting() {
  DefaultRandomSource source(20270104, [] { return 0.0f; });
  testing::RecordingRandomSource random(source);
  const GunneryRequest requests[] = {{kBB, kCA, kMedium, "16"},
                                     {kBB, kDD, kShort, "  40"},
                                     {kBB, kBB, kLong, "6.5"}};
  std::vector<Turn> turns;
  DeckCount count;
  for (int draw = 0; draw < 70; ++draw) {
    const GunneryRequest& request = requests[draw % 3];
    const DrawRecord record =
        Dealt(DealAtTable(count, request, Cards(), random));
    turns.push_back({count, request, random.Take(), record});
    // The player shuffles when the card asks for it.
    count = record.deck.waits_for_shuffle ? DeckCount{} : record.deck;
  }
  return turns;
}

TEST(DealAtTable, ARecordedSittingReplaysToTheSameRecords) {
  const std::vector<Turn> turns = RecordedSitting();
  bool shuffled_itself = false;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    SCOPED_TRACE(i);
    const Turn& turn = turns[i];
    ASSERT_EQ(turn.uniforms.size(), 1u);
    ScriptedRandomSource replay(turn.uniforms);
    EXPECT_EQ(Dealt(DealAtTable(turn.before, turn.request, Cards(), replay)),
              turn.record);
    EXPECT_EQ(replay.Remaining(), 0u);
    shuffled_itself |= turn.record.DeckShuffledItself();
  }
  EXPECT_TRUE(shuffled_itself);
}

}  // namespace
}  // namespace vantor
