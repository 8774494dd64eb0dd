// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The turn at the card table: the opening shuffle, when DRAW is ready and
// stays ready, the deck that waits for its shuffle after a reshuffle card,
// and what Shuffle shuffles.
#include "gunnery/gunnery_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "common/testing/scripted_random_source.h"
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

// Card 13 of every type says "Reshuffle"; the others "BB card 7" and the
// like.
constexpr int kReshuffleCard = 13;

CardTable CardsWithAReshuffleCard() {
  std::array<testing::CardFileLayout, kShipTypes> layouts;
  for (auto& layout : layouts) {
    layout.special_texts = {{kReshuffleCard, "Reshuffle"}};
  }
  return testing::EncodedCardTable(layouts);
}

GunneryInputs Inputs(std::optional<ShipType> firing,
                     std::optional<ShipType> target,
                     std::optional<RangeBand> range, std::string factor) {
  return {firing, target, range, std::move(factor)};
}

// Names the inputs in a failure's message.
std::string Describe(const GunneryInputs& inputs) {
  std::ostringstream out;
  const auto option = [&out](const auto& choice) {
    if (choice) {
      out << *choice;
    } else {
      out << "none";
    }
  };
  out << "firing ";
  option(inputs.firing);
  out << ", target ";
  option(inputs.target);
  out << ", range ";
  option(inputs.range);
  out << ", factor '" << inputs.factor << "'";
  return out.str();
}

class GunneryTurnTest : public ::testing::Test {
 protected:
  // Opens the table with decks scripted as ScriptedDecks does: the first
  // four lists lead the BB, CA, CL and DD decks, any further lists the
  // shuffles after them.
  void Open(std::vector<std::vector<int>> shuffles = {}) {
    shuffles.resize(std::max<std::size_t>(shuffles.size(), kShipTypes));
    random_.emplace(testing::ScriptedDecks(shuffles));
    turn_.emplace(CardsWithAReshuffleCard(), *random_);
  }

  // The player enters the inputs, then presses DRAW.
  std::variant<DrawRecord, DrawRefusal> EnterAndDraw(
      const GunneryInputs& inputs) {
    turn_->InputsChanged(inputs);
    return Draw(inputs);
  }

  // DRAW pressed with every option selected.
  std::variant<DrawRecord, DrawRefusal> Draw(const GunneryInputs& inputs) {
    const std::optional<GunneryRequest> request = inputs.Request();
    if (!request) {
      ADD_FAILURE() << "an option is missing: " << Describe(inputs);
      return DrawRefusal::kNotReady;
    }
    return turn_->Draw(*request, *random_);
  }

  // The next card deck t deals, with DRAW made ready for it.
  int NextCard(ShipType t) {
    const GunneryInputs inputs = Inputs(t, kBB, kShort, "5");
    turn_->InputsChanged(inputs);
    return Dealt(Draw(inputs)).card_number;
  }

  // The card a draw dealt; fails the test when it dealt none.
  static DrawRecord Dealt(const std::variant<DrawRecord, DrawRefusal>& draw) {
    const auto* result = std::get_if<DrawRecord>(&draw);
    if (result == nullptr) {
      ADD_FAILURE() << "no card dealt";
      return {};
    }
    return *result;
  }

  static std::optional<DrawRefusal> Refusal(
      const std::variant<DrawRecord, DrawRefusal>& draw) {
    const auto* refusal = std::get_if<DrawRefusal>(&draw);
    return refusal != nullptr ? std::optional<DrawRefusal>(*refusal)
                              : std::nullopt;
  }

  std::optional<ScriptedRandomSource> random_;
  std::optional<GunneryTurn> turn_;
};

TEST_F(GunneryTurnTest, OpensWithEveryDeckShuffledBBFirst) {
  Open({{5}, {6}, {7}, {8}});
  // One reseed as the table opens, then four shuffles of 30 cards, each
  // after its own reseed.
  EXPECT_EQ(random_->Used(), 4u * kCardsPerDeck);
  EXPECT_EQ(random_->Reseeds(), 5);
  EXPECT_FALSE(turn_->CanDraw());
  EXPECT_FALSE(turn_->CanShuffle());
  EXPECT_FALSE(turn_->WaitingDeck());
  for (ShipType t : kAllShipTypes) {
    SCOPED_TRACE(t);
    EXPECT_EQ(turn_->Count(t), DeckCount{});
    EXPECT_EQ(NextCard(t), 5 + static_cast<int>(Index(t)));
  }
}

// Play away from a shared table goes on as it always has: the same calls on
// the random source, in the same order, give the same decks.
TEST(GunneryTurnOpening, ReseedsOnceThenShufflesEachDeckAfterItsOwnReseed) {
  DefaultRandomSource source(7, [] { return 43200.0f; });
  testing::RecordingRandomSource random(source);
  const GunneryTurn turn(CardsWithAReshuffleCard(), random);
  std::vector<std::string> expected = {"R"};
  for (int deck = 0; deck < kShipTypes; ++deck) {
    expected.push_back("R");
    expected.insert(expected.end(), kCardsPerDeck, "U");
  }
  EXPECT_EQ(random.Calls(), expected);
}

TEST_F(GunneryTurnTest, InputsNeedEveryGroupAndAFactorOtherThanZero) {
  const struct {
    GunneryInputs inputs;
    bool complete;
  } cases[] = {
      {Inputs(kBB, kCA, kMedium, "7"), true},
      {Inputs(std::nullopt, kCA, kMedium, "7"), false},
      {Inputs(kBB, std::nullopt, kMedium, "7"), false},
      {Inputs(kBB, kCA, std::nullopt, "7"), false},
      {Inputs(std::nullopt, std::nullopt, std::nullopt, "7"), false},
      // The factor text is compared exactly, as typed: only "0" and ""
      // are missing; whether it is a number is asked when DRAW is pressed.
      {Inputs(kDD, kBB, kLong, ""), false},
      {Inputs(kDD, kBB, kLong, "0"), false},
      {Inputs(kDD, kBB, kLong, "00"), true},
      {Inputs(kDD, kBB, kLong, " 0"), true},
      {Inputs(kDD, kBB, kLong, "0 "), true},
      {Inputs(kDD, kBB, kLong, "0.0"), true},
      {Inputs(kDD, kBB, kLong, "abc"), true},
      {Inputs(kDD, kBB, kLong, "-3"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.inputs));
    EXPECT_EQ(GunneryTurn::InputsComplete(c.inputs), c.complete);
    Open();
    EXPECT_EQ(turn_->InputsChanged(c.inputs), c.complete);
    EXPECT_EQ(turn_->CanDraw(), c.complete);
  }
}

TEST_F(GunneryTurnTest, OnceTheInputsWereCompleteDrawStaysReady) {
  Open({{3, 4, 5}});
  EXPECT_FALSE(turn_->InputsChanged(Inputs(kBB, std::nullopt, kShort, "15")));
  EXPECT_TRUE(turn_->InputsChanged(Inputs(kBB, kBB, kShort, "15")));
  for (const GunneryInputs& later :
       {Inputs(kBB, kBB, kShort, ""), Inputs(kBB, kBB, kShort, "0"),
        Inputs(std::nullopt, std::nullopt, std::nullopt, "")}) {
    SCOPED_TRACE(Describe(later));
    EXPECT_TRUE(turn_->InputsChanged(later));
    EXPECT_TRUE(turn_->CanDraw());
  }
  // A cleared factor is refused only when DRAW is pressed; "0" deals, from
  // the first row.
  EXPECT_EQ(Refusal(Draw(Inputs(kBB, kBB, kShort, ""))),
            DrawRefusal::kFactorNotANumber);
  const DrawRecord zero = Dealt(Draw(Inputs(kBB, kBB, kShort, "0")));
  EXPECT_EQ(zero.card_number, 3);
  EXPECT_EQ(zero.row, 1);
  // Without an option there is nothing to ask.
  EXPECT_FALSE(Inputs(kBB, std::nullopt, kShort, "5").Request());
  EXPECT_EQ(turn_->Count(kBB), DeckCount{.dealt = 1});
}

TEST_F(GunneryTurnTest, NothingDealsBeforeTheInputsWereComplete) {
  Open({{3}});
  // DRAW was never made ready, though these inputs are complete.
  EXPECT_EQ(Refusal(Draw(Inputs(kBB, kBB, kShort, "15"))),
            DrawRefusal::kNotReady);
  EXPECT_EQ(turn_->Count(kBB), DeckCount{});
  EXPECT_EQ(random_->Used(), 4u * kCardsPerDeck);
  EXPECT_EQ(NextCard(kBB), 3);
}

TEST_F(GunneryTurnTest, DrawDealsTheNextCardOfTheFiringDeck) {
  Open({{21, 4}, {10}});
  // 11.5 is row 2 of a battleship's card.
  const DrawRecord first =
      Dealt(EnterAndDraw(Inputs(kBB, kCA, kMedium, "11.5")));
  EXPECT_EQ(first.hull_boxes, Encoded(21, 2, TableOfTarget(kCA), 1));
  EXPECT_EQ(first.special_text, "BB card 21");
  EXPECT_EQ(first.card_number, 21);
  EXPECT_EQ(first.row, 2);
  EXPECT_EQ(first.deck, DeckCount{.dealt = 1});
  EXPECT_TRUE(turn_->CanDraw());
  EXPECT_FALSE(turn_->CanShuffle());
  EXPECT_EQ(Dealt(EnterAndDraw(Inputs(kCA, kDD, kLong, "7"))).special_text,
            "CA card 10");
  EXPECT_EQ(Dealt(EnterAndDraw(Inputs(kBB, kCA, kMedium, "11.5"))).special_text,
            "BB card 4");
}

TEST_F(GunneryTurnTest, AFactorThatIsNoNumberIsRefusedAndChangesNothing) {
  Open({{6, 7}});
  ASSERT_EQ(Dealt(EnterAndDraw(Inputs(kBB, kBB, kLong, "20"))).card_number, 6);
  const std::size_t used = random_->Used();
  for (const char* factor : {"abc", "12x", "1E999", "1,5"}) {
    SCOPED_TRACE(factor);
    EXPECT_EQ(Refusal(EnterAndDraw(Inputs(kBB, kBB, kLong, factor))),
              DrawRefusal::kFactorNotANumber);
    EXPECT_EQ(turn_->Count(kBB), DeckCount{.dealt = 1});
    EXPECT_TRUE(turn_->CanDraw());
  }
  EXPECT_EQ(random_->Used(), used);
  EXPECT_EQ(NextCard(kBB), 7);
}

// What a player may change while a deck waits for its shuffle, none of
// which may deal from it.
TEST_F(GunneryTurnTest, AReshuffleCardHoldsEveryDrawUntilShuffle) {
  Open({{kReshuffleCard, 9}, {}, {}, {}, {17}});
  const DrawRecord card = Dealt(EnterAndDraw(Inputs(kBB, kCA, kMedium, "16")));
  // The card still hits, and moved the deck on like any other.
  EXPECT_EQ(card.deck, (DeckCount{.dealt = 1, .waits_for_shuffle = true}));
  EXPECT_EQ(card.special_text, "Reshuffle");
  EXPECT_EQ(card.hull_boxes, Encoded(kReshuffleCard, 3, TableOfTarget(kCA), 1));
  EXPECT_EQ(turn_->WaitingDeck(), kBB);
  EXPECT_FALSE(turn_->CanDraw());
  EXPECT_TRUE(turn_->CanShuffle());
  EXPECT_EQ(turn_->Count(kBB), card.deck);

  for (const GunneryInputs& changed :
       {Inputs(kBB, kCA, kMedium, "17"), Inputs(kBB, kDD, kMedium, "16"),
        Inputs(kBB, kCA, kLong, "16"), Inputs(kCL, kCA, kMedium, "16"),
        Inputs(kBB, kCA, kMedium, "")}) {
    SCOPED_TRACE(Describe(changed));
    EXPECT_FALSE(turn_->InputsChanged(changed));
    EXPECT_EQ(Refusal(Draw(changed)), DrawRefusal::kNotReady);
    EXPECT_EQ(turn_->Count(kBB), card.deck);
    EXPECT_EQ(turn_->Count(kCL), DeckCount{});
    EXPECT_EQ(turn_->WaitingDeck(), kBB);
  }

  // Only Shuffle ends it, and makes DRAW ready again.
  EXPECT_EQ(turn_->ShuffleWaitingDeck(*random_), kBB);
  EXPECT_FALSE(turn_->WaitingDeck());
  EXPECT_FALSE(turn_->CanShuffle());
  EXPECT_TRUE(turn_->CanDraw());
  EXPECT_EQ(turn_->Count(kBB), DeckCount{});
  EXPECT_EQ(random_->Reseeds(), 6);
  EXPECT_EQ(Dealt(Draw(Inputs(kBB, kCA, kMedium, "16"))).special_text,
            "BB card 17");
}

TEST_F(GunneryTurnTest, ShuffleShufflesTheDeckThatDealtTheReshuffleCard) {
  // The firing type selected when Shuffle is pressed (the same, or another)
  // and the card its deck deals next.
  const struct {
    ShipType selected;
    int next_card;
  } cases[] = {{kBB, 22}, {kCA, 4}, {kCL, 6}, {kDD, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    Open({{kReshuffleCard, 9}, {4, 5}, {6}, {7}, {22}});
    Dealt(EnterAndDraw(Inputs(kBB, kCA, kMedium, "16")));
    const GunneryInputs now = Inputs(c.selected, kCA, kMedium, "16");
    turn_->InputsChanged(now);
    EXPECT_EQ(turn_->ShuffleWaitingDeck(*random_), kBB);
    EXPECT_EQ(turn_->Count(kBB), DeckCount{});
    for (ShipType other : {kCA, kCL, kDD}) {
      EXPECT_EQ(turn_->Count(other), DeckCount{});
    }
    // The selected type's deck goes on from where it was.
    EXPECT_EQ(Dealt(Draw(now)).card_number, c.next_card);
    if (c.selected != kBB) {
      EXPECT_EQ(NextCard(kBB), 22);
    }
  }
}

TEST_F(GunneryTurnTest, ShuffleWithNoDeckWaitingDoesNothing) {
  Open();
  EXPECT_FALSE(turn_->ShuffleWaitingDeck(*random_));
  // Nor after a normal draw.
  Dealt(EnterAndDraw(Inputs(kCA, kCA, kShort, "9")));
  EXPECT_FALSE(turn_->ShuffleWaitingDeck(*random_));
  EXPECT_EQ(turn_->Count(kCA), DeckCount{.dealt = 1});
  EXPECT_EQ(random_->Reseeds(), 5);
  EXPECT_TRUE(turn_->CanDraw());
}

// The 29th draw shuffles the deck by itself; when that card says
// "Reshuffle", the deck still waits for the player's shuffle, as the card
// asks.
TEST_F(GunneryTurnTest, AReshuffleCardDealtTwentyNinthStillWaits) {
  std::vector<int> bb(kCardsPerDeck - 2, 2);
  bb.push_back(kReshuffleCard);
  Open({bb, {}, {}, {}, {30}, {22}});
  const GunneryInputs inputs = Inputs(kBB, kDD, kShort, "6");
  turn_->InputsChanged(inputs);
  for (int draw = 1; draw < kCardsPerDeck - 1; ++draw) {
    ASSERT_FALSE(Dealt(Draw(inputs)).deck.waits_for_shuffle) << draw;
  }
  const DrawRecord last = Dealt(Draw(inputs));
  EXPECT_EQ(last.deck, (DeckCount{.dealt = 0, .waits_for_shuffle = true}));
  EXPECT_TRUE(last.DeckShuffledItself());
  EXPECT_EQ(random_->Used(), 5u * kCardsPerDeck);
  EXPECT_EQ(turn_->Count(kBB), last.deck);
  EXPECT_EQ(turn_->WaitingDeck(), kBB);
  EXPECT_FALSE(turn_->CanDraw());
  // The player's shuffle comes on top of the deck's own.
  EXPECT_EQ(turn_->ShuffleWaitingDeck(*random_), kBB);
  EXPECT_EQ(random_->Used(), 6u * kCardsPerDeck);
  EXPECT_EQ(turn_->Count(kBB), DeckCount{});
  EXPECT_EQ(NextCard(kBB), 22);
}

}  // namespace
}  // namespace vantor
