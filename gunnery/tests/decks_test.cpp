// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The decks with a scripted random source: shuffles, draws, the automatic
// reshuffle after the 29th draw, and refused factors.
#include "gunnery/decks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "gunnery/testing/card_file_fixture.h"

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

// Runs the decks on scripted uniforms, so that the card at each position is known, and ends with a
// statistical check on a seeded source. Faces turns wanted cards into uniforms, CountingFrom makes
// orders that are easy to recognise, and DeckOf reads a deck's order back. A test shuffles first
// and then draws. ShuffleAll uses a source of its own, so random_ records only what the draws
// themselves take.
std::vector<float> Faces(const std::vector<int>& faces) {
  std::vector<float> uniforms;
  for (int face : faces) {
    uniforms.push_back(ScriptedRandomSource::UniformForFace(face, 30));
  }
  return uniforms;
}

// 30 faces starting at first and counting up, wrapping after 30.
std::vector<int> CountingFrom(int first) {
  std::vector<int> faces;
  // Taking 1 off before the remainder and adding it after keeps faces in 1..30: from 21, i = 9
  // gives 29 % 30 + 1 = 30 and i = 10 gives 30 % 30 + 1 = 1.
  for (int i = 0; i < kCardsPerDeck; ++i)
    faces.push_back((first + i - 1) % 30 + 1);
  return faces;
}

// CardAt looks without dealing, so reading a deck leaves its position alone.
std::vector<int> DeckOf(const Decks& decks, ShipType t) {
  std::vector<int> cards;
  for (int p = 1; p <= kCardsPerDeck; ++p) cards.push_back(decks.CardAt(p, t));
  return cards;
}

class DecksTest : public ::testing::Test {
 protected:
  // The window's opening: types 0..3 shuffled in order, the BB deck from
  // CountingFrom(1), CA from CountingFrom(11), CL from CountingFrom(21), DD
  // from CountingFrom(5).
  void ShuffleAll() {
    // One source holds all 120 faces, so the starting numbers must stand in the order in which
    // kAllShipTypes is shuffled below.
    std::vector<int> faces;
    for (int first : {1, 11, 21, 5}) {
      const auto run = CountingFrom(first);
      faces.insert(faces.end(), run.begin(), run.end());
    }
    ScriptedRandomSource opening(Faces(faces));
    for (ShipType t : kAllShipTypes) decks_.ShuffleDeck(t, opening);
    // Nothing left over means that the four shuffles together took all 120 uniforms.
    ASSERT_EQ(opening.Remaining(), 0u);
  }

  // Gives an empty optional when the factor is refused. The draw takes from random_ only when it
  // sets off the automatic reshuffle.
  std::optional<DrawRecord> Draw(ShipType f, ShipType g, RangeBand r,
                                 std::string factor) {
    return decks_.DrawCard(cards_, {f, g, r, std::move(factor)}, random_);
  }

  CardTable cards_ = testing::EncodedCardTable();
  Decks decks_;
  // Starts with no uniforms, since most tests never reach a reshuffle; a test that does assigns a
  // new script first.
  ScriptedRandomSource random_{{}};
};

TEST_F(DecksTest, ShuffleDrawsEachPositionOnItsOwn) {
  // Repeats stay, and the ends of [0, 1) give cards 1 and 30.
  std::vector<float> uniforms = Faces({7, 7, 7, 30, 1});
  uniforms.push_back(0.0f);
  // This is the largest float below 1; times 30 it stays just under 30, so 1 + floor gives card 30
  // and not 31.
  uniforms.push_back(0.99999994f);
  while (uniforms.size() < kCardsPerDeck) uniforms.push_back(0.5f);
  ScriptedRandomSource random(uniforms);

  decks_.ShuffleDeck(kCL, random);

  // A shuffle reseeds once and then takes one uniform for each of the 30 positions.
  EXPECT_EQ(random.Reseeds(), 1);
  EXPECT_EQ(random.Used(), 30u);
  std::vector<int> expected = {7, 7, 7, 30, 1, 1, 30};
  // The remaining 23 uniforms are 0.5, and 1 + floor(0.5 * 30) = 16.
  expected.resize(kCardsPerDeck, 16);
  EXPECT_EQ(DeckOf(decks_, kCL), expected);
  EXPECT_EQ(decks_.Position(kCL), 1);
  for (ShipType t : {kBB, kCA, kDD}) EXPECT_FALSE(decks_.IsShuffled(t));
}

TEST_F(DecksTest, DrawBeforeAnyShuffleIsAFault) {
  // Position 0 marks a deck that was never shuffled; a fresh shuffle puts it at 1. Dealt is 0 in
  // both states, so it cannot tell them apart.
  EXPECT_EQ(decks_.Position(kBB), 0);
  EXPECT_EQ(decks_.Dealt(kBB), 0);
  EXPECT_THROW(Draw(kBB, kBB, kShort, "10"), std::logic_error);
}

TEST_F(DecksTest, DrawReadsTheTargetTableAtRowAndRange) {
  ShuffleAll();
  struct {
    ShipType target;
    int table;
  } const cases[] = {{kBB, testing::kTableBB},
                     {kCA, testing::kTableCA},
                     {kCL, testing::kTableCL},
                     {kDD, testing::kTableDD}};
  // Four targets at three bands make 12 draws, cards 11 to 22, too few to reach the reshuffle
  // after the 29th. The factor falls between the heavy cruiser's thresholds 12 and 15.
  int card = 11;  // the CA deck deals 11, 12, ...
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    for (RangeBand r : kAllRangeBands) {
      // 12.5 is row 4 of a heavy cruiser's card.
      const auto result = Draw(kCA, c.target, r, "12.5");
      ASSERT_TRUE(result);
      EXPECT_EQ(result->hull_boxes, Encoded(card, 4, c.table, r));
      EXPECT_EQ(result->special_text, testing::EncodedSpecialText(kCA, card));
      EXPECT_EQ(result->card_number, card);
      EXPECT_EQ(result->row, 4);
      EXPECT_EQ(result->request, (GunneryRequest{kCA, c.target, r, "12.5"}));
      // The record holds the count after the draw, so the first one already says 1 dealt.
      EXPECT_EQ(result->deck, (DeckCount{.dealt = decks_.Dealt(kCA)}));
      EXPECT_FALSE(result->deck.waits_for_shuffle);
      EXPECT_FALSE(result->DeckShuffledItself());
      ++card;
    }
  }
}

TEST_F(DecksTest, FactorPicksTheRowOfTheDrawnCard) {
  ShuffleAll();
  // Battleship thresholds are 6, 11, 16, 20, 26, 32 and 38. So 3 is row 1 though it lies below 6,
  // 11 is already row 2, 37.999 stays in row 6, and 1e300 falls in the open-ended last row. Blanks
  // around a number and exponents are accepted.
  struct {
    const char* factor;
    int row;
  } const cases[] = {{"3", 1},     {" 11 ", 2},  {"11.5", 2},
                     {"1.6E1", 3}, {"-4", 1},    {"0", 1},
                     {"38", 7},    {"1e300", 7}, {"37.999", 6}};
  int card = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    const auto result = Draw(kBB, kCL, kMedium, c.factor);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->hull_boxes, Encoded(card, c.row, testing::kTableCL, 1));
    EXPECT_EQ(result->row, c.row);
    EXPECT_EQ(result->card_number, card);
    ++card;
  }
}

TEST_F(DecksTest, AfterTwentyNineDrawsTheDeckIsShuffledAgain) {
  ShuffleAll();
  // The 29th draw replaces the order in decks_, so the expected cards are read from this copy.
  const Decks before = decks_;
  // Exactly the 30 uniforms of one reshuffle, which makes the new deck start at card 17.
  random_ = ScriptedRandomSource(Faces(CountingFrom(17)));
  for (int draw = 1; draw <= 29; ++draw) {
    SCOPED_TRACE(draw);
    ASSERT_EQ(decks_.Position(kDD), draw);
    EXPECT_EQ(decks_.Dealt(kDD), draw - 1);
    // A factor of 60 equals the last destroyer threshold and so picks row 10.
    const auto result = Draw(kDD, kBB, kShort, "60");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->hull_boxes,
              Encoded(before.CardAt(draw, kDD), 10, testing::kTableBB, 0));
    EXPECT_EQ(result->card_number, before.CardAt(draw, kDD));
    EXPECT_EQ(result->DeckShuffledItself(), draw == 29);
    // The remainder follows the count through the reshuffle: draw 28 leaves 28 dealt and 1 to go,
    // draw 29 leaves 0 dealt and 29 to go.
    EXPECT_EQ(result->deck.dealt, draw % 29);
    EXPECT_EQ(result->deck.DrawsBeforeReshuffle(), 29 - draw % 29);
    EXPECT_EQ(random_.Reseeds(), draw == 29 ? 1 : 0);
  }
  EXPECT_EQ(decks_.Dealt(kDD), 0);
  EXPECT_EQ(random_.Used(), 30u);
  EXPECT_EQ(decks_.Position(kDD), 1);
  EXPECT_EQ(DeckOf(decks_, kDD), CountingFrom(17));
  // The 30th draw comes from the fresh deck.
  EXPECT_EQ(Draw(kDD, kBB, kShort, "60")->hull_boxes,
            Encoded(17, 10, testing::kTableBB, 0));
  for (ShipType t : {kBB, kCA, kCL}) {
    EXPECT_EQ(DeckOf(decks_, t), DeckOf(before, t));
    EXPECT_EQ(decks_.Position(t), 1);
  }
}

TEST_F(DecksTest, OnlyTheFiringDeckMoves) {
  ShuffleAll();
  ASSERT_TRUE(Draw(kCA, kBB, kShort, "5"));
  ASSERT_TRUE(Draw(kCA, kBB, kShort, "5"));
  ASSERT_TRUE(Draw(kBB, kCA, kLong, "5"));
  // Positions start at 1, so one draw leads to 2 and two draws to 3.
  EXPECT_EQ(decks_.Position(kBB), 2);
  EXPECT_EQ(decks_.Position(kCA), 3);
  EXPECT_EQ(decks_.Position(kCL), 1);
  EXPECT_EQ(decks_.Position(kDD), 1);
  // Drawing moves the position only; the order of the cards stays as shuffled.
  EXPECT_EQ(DeckOf(decks_, kCA), CountingFrom(11));
  // The CA deck goes on from its own place.
  EXPECT_EQ(Draw(kCA, kBB, kShort, "5")->special_text, "CA card 13");
}

TEST_F(DecksTest, SameCardTwiceInARow) {
  // Card 9 lies at all 30 positions, so the second draw moves on and still finds the same card.
  ScriptedRandomSource random(Faces(std::vector<int>(kCardsPerDeck, 9)));
  decks_.ShuffleDeck(kCL, random);
  const auto first = Draw(kCL, kDD, kLong, "7");
  const auto second = Draw(kCL, kDD, kLong, "7");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->special_text, "CL card 9");
  EXPECT_EQ(second->special_text, "CL card 9");
  EXPECT_EQ(first->hull_boxes, second->hull_boxes);
}

TEST_F(DecksTest, OnlyAnExactReshuffleCallsForOne) {
  std::array<testing::CardFileLayout, kShipTypes> layouts;
  layouts[Index(kBB)].special_texts = {
      {1, "Reshuffle"}, {2, " Reshuffle"}, {3, "reshuffle"}, {4, "Reshuffle "},
      {5, "RESHUFFLE"}, {6, ""},           {7, "Reshuffle"}};
  // Replaced before the first draw, because the special texts come from the table passed to each
  // draw. The BB deck counts up from card 1, so the card number is also the number of the draw.
  cards_ = testing::EncodedCardTable(layouts);
  ShuffleAll();
  const bool expected[] = {true, false, false, false, false, false, true};
  for (int card = 1; card <= 7; ++card) {
    SCOPED_TRACE(card);
    const auto result = Draw(kBB, kBB, kShort, "40");
    ASSERT_TRUE(result);
    // The wait is only reported here and stops nothing: card 1 sets it, yet card 2 is dealt next
    // and its record has it cleared.
    EXPECT_EQ(result->deck.waits_for_shuffle, expected[card - 1]);
    // The card asks the player to shuffle; the deck has not shuffled itself.
    EXPECT_FALSE(result->DeckShuffledItself());
    EXPECT_EQ(result->deck.dealt, card);
    EXPECT_EQ(result->special_text, layouts[Index(kBB)].special_texts[card]);
    // A reshuffle card still hits and still moves the deck on.
    EXPECT_EQ(result->hull_boxes, Encoded(card, 7, testing::kTableBB, kShort));
    EXPECT_EQ(decks_.Position(kBB), card + 1);
  }
}

TEST_F(DecksTest, RefusedFactorChangesNothing) {
  ShuffleAll();
  // One good draw first puts the deck at position 2, so a refusal that reset or advanced it would
  // show.
  ASSERT_TRUE(Draw(kCL, kCA, kMedium, "4"));
  const Decks before = decks_;
  // Covers letters, trailing text, overflow, empty and blank input, a comma, an inner blank, the
  // words for non-finite values, and hexadecimal.
  for (const char* factor :
       {"abc", "12x", "1E999", "", " ", "1,5", "1 5", "inf", "nan", "0x10"}) {
    SCOPED_TRACE(factor);
    EXPECT_FALSE(Draw(kCL, kCA, kMedium, factor));
    EXPECT_EQ(decks_, before);
  }
  EXPECT_EQ(random_.Used(), 0u);
  EXPECT_EQ(random_.Reseeds(), 0);
}

TEST_F(DecksTest, WrongPositionsAreFaults) {
  ShuffleAll();
  EXPECT_THROW(decks_.CardAt(0, kBB), std::out_of_range);
  EXPECT_THROW(decks_.CardAt(31, kBB), std::out_of_range);
}

TEST(DecksShuffle, CardsAreSpreadEvenlyAndRepeat) {
  // The seed and the callable's result are constants, so each run starts from the same inputs and
  // the limits below are not tested against new chance.
  DefaultRandomSource random(20240611, [] { return 43200.0f; });
  std::map<int, int> counts;
  int decks_with_repeats = 0;
  constexpr int kShuffles = 2000;
  Decks decks;
  for (int i = 0; i < kShuffles; ++i) {
    decks.ShuffleDeck(kBB, random);
    std::vector<int> deck = DeckOf(decks, kBB);
    for (int card : deck) ++counts[card];
    // Sorting a copy puts equal cards side by side, which is all that adjacent_find can detect.
    std::sort(deck.begin(), deck.end());
    if (std::adjacent_find(deck.begin(), deck.end()) != deck.end()) {
      ++decks_with_repeats;
    }
  }
  // 2000 shuffles of 30 positions are 60000 cards, or 2000 for each number. The tolerance of 250
  // is more than five times the spread of a fair count.
  ASSERT_EQ(counts.size(), 30u);
  EXPECT_EQ(counts.begin()->first, 1);
  EXPECT_EQ(counts.rbegin()->first, 30);
  for (const auto& [card, count] : counts) {
    SCOPED_TRACE(card);
    // 2000 cards expected; the spread of a fair count is about 44.
    EXPECT_NEAR(count, kShuffles, 250);
  }
  // Thirty independent draws from 30 nearly always repeat a card.
  EXPECT_GT(decks_with_repeats, kShuffles * 9 / 10);
}

}  // namespace
}  // namespace vantor
