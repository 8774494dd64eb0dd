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
#include <string>
#include <variant>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "gunnery/testing/card_file_fixture.h"

namespace vantor {
namespace {

using testing::Encoded;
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
  const auto option = [](const auto& index) {
    return index ? std::to_string(*index) : std::string("none");
  };
  return "firing " + option(inputs.firing) + ", target " +
         option(inputs.target) + ", range " + option(inputs.range) +
         ", factor '" + inputs.factor + "'";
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
  std::variant<DrawResult, DrawRefusal> EnterAndDraw(
      const GunneryInputs& inputs) {
    turn_->InputsChanged(inputs);
    return turn_->Draw(inputs, *random_);
  }

  // The card a draw dealt; fails the test when it dealt none.
  static DrawResult Dealt(const std::variant<DrawResult, DrawRefusal>& draw) {
    const auto* result = std::get_if<DrawResult>(&draw);
    if (result == nullptr) {
      ADD_FAILURE() << "no card dealt";
      return {};
    }
    return *result;
  }

  static std::optional<DrawRefusal> Refusal(
      const std::variant<DrawResult, DrawRefusal>& draw) {
    const auto* refusal = std::get_if<DrawRefusal>(&draw);
    return refusal != nullptr ? std::optional<DrawRefusal>(*refusal)
                              : std::nullopt;
  }

  std::optional<ScriptedRandomSource> random_;
  std::optional<GunneryTurn> turn_;
};

TEST_F(GunneryTurnTest, OpensWithEveryDeckShuffledBBFirst) {
  Open({{5}, {6}, {7}, {8}});
  for (ShipType t = 0; t < kShipTypes; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(turn_->CurrentDecks().CardAt(1, t), 5 + t);
    EXPECT_EQ(turn_->CurrentDecks().Position(t), 1);
  }
  // Four shuffles of 30 cards, each after its own reseed.
  EXPECT_EQ(random_->Used(), 4u * kCardsPerDeck);
  EXPECT_EQ(random_->Reseeds(), 4);
  EXPECT_FALSE(turn_->CanDraw());
  EXPECT_FALSE(turn_->CanShuffle());
  EXPECT_FALSE(turn_->WaitingDeck());
}

TEST_F(GunneryTurnTest, InputsNeedEveryGroupAndAFactorOtherThanZero) {
  const struct {
    GunneryInputs inputs;
    bool complete;
  } cases[] = {
      {Inputs(kBB, kCA, 1, "7"), true},
      {Inputs(std::nullopt, kCA, 1, "7"), false},
      {Inputs(kBB, std::nullopt, 1, "7"), false},
      {Inputs(kBB, kCA, std::nullopt, "7"), false},
      {Inputs(std::nullopt, std::nullopt, std::nullopt, "7"), false},
      // The factor text is compared exactly, as typed: only "0" and ""
      // are missing; whether it is a number is asked when DRAW is pressed.
      {Inputs(kDD, kBB, 2, ""), false},
      {Inputs(kDD, kBB, 2, "0"), false},
      {Inputs(kDD, kBB, 2, "00"), true},
      {Inputs(kDD, kBB, 2, " 0"), true},
      {Inputs(kDD, kBB, 2, "0 "), true},
      {Inputs(kDD, kBB, 2, "0.0"), true},
      {Inputs(kDD, kBB, 2, "abc"), true},
      {Inputs(kDD, kBB, 2, "-3"), true},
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
  EXPECT_FALSE(turn_->InputsChanged(Inputs(kBB, std::nullopt, 0, "15")));
  EXPECT_TRUE(turn_->InputsChanged(Inputs(kBB, kBB, 0, "15")));
  for (const GunneryInputs& later :
       {Inputs(kBB, kBB, 0, ""), Inputs(kBB, kBB, 0, "0"),
        Inputs(std::nullopt, std::nullopt, std::nullopt, "")}) {
    SCOPED_TRACE(Describe(later));
    EXPECT_TRUE(turn_->InputsChanged(later));
    EXPECT_TRUE(turn_->CanDraw());
  }
  // A cleared factor is refused only when DRAW is pressed; "0" deals, from
  // the first row.
  EXPECT_EQ(Refusal(turn_->Draw(Inputs(kBB, kBB, 0, ""), *random_)),
            DrawRefusal::kFactorNotANumber);
  const DrawResult zero =
      Dealt(turn_->Draw(Inputs(kBB, kBB, 0, "0"), *random_));
  EXPECT_EQ(zero.card_number, 3);
  EXPECT_EQ(zero.row, 1);
  // Without an option there is nothing to deal against.
  EXPECT_EQ(Refusal(turn_->Draw(Inputs(kBB, std::nullopt, 0, "5"), *random_)),
            DrawRefusal::kNotReady);
  EXPECT_EQ(turn_->CurrentDecks().Position(kBB), 2);
}

TEST_F(GunneryTurnTest, NothingDealsBeforeTheInputsWereComplete) {
  Open({{3}});
  const Decks opened = turn_->CurrentDecks();
  // DRAW was never made ready, though these inputs are complete.
  EXPECT_EQ(Refusal(turn_->Draw(Inputs(kBB, kBB, 0, "15"), *random_)),
            DrawRefusal::kNotReady);
  EXPECT_EQ(turn_->CurrentDecks(), opened);
  EXPECT_EQ(random_->Used(), 4u * kCardsPerDeck);
}

TEST_F(GunneryTurnTest, DrawDealsTheNextCardOfTheFiringDeck) {
  Open({{21, 4}, {10}});
  // 11.5 is row 2 of a battleship's card.
  const DrawResult first = Dealt(EnterAndDraw(Inputs(kBB, kCA, 1, "11.5")));
  EXPECT_EQ(first.hull_boxes, Encoded(21, 2, TableOfTarget(kCA), 1));
  EXPECT_EQ(first.special_text, "BB card 21");
  EXPECT_EQ(first.card_number, 21);
  EXPECT_EQ(first.row, 2);
  EXPECT_FALSE(first.reshuffle);
  EXPECT_TRUE(turn_->CanDraw());
  EXPECT_FALSE(turn_->CanShuffle());
  EXPECT_EQ(Dealt(EnterAndDraw(Inputs(kCA, kDD, 2, "7"))).special_text,
            "CA card 10");
  EXPECT_EQ(Dealt(EnterAndDraw(Inputs(kBB, kCA, 1, "11.5"))).special_text,
            "BB card 4");
}

TEST_F(GunneryTurnTest, AFactorThatIsNoNumberIsRefusedAndChangesNothing) {
  Open({{6, 7}});
  ASSERT_EQ(Dealt(EnterAndDraw(Inputs(kBB, kBB, 2, "20"))).card_number, 6);
  const Decks before = turn_->CurrentDecks();
  const std::size_t used = random_->Used();
  for (const char* factor : {"abc", "12x", "1E999", "1,5"}) {
    SCOPED_TRACE(factor);
    EXPECT_EQ(Refusal(EnterAndDraw(Inputs(kBB, kBB, 2, factor))),
              DrawRefusal::kFactorNotANumber);
    EXPECT_EQ(turn_->CurrentDecks(), before);
    EXPECT_TRUE(turn_->CanDraw());
  }
  EXPECT_EQ(random_->Used(), used);
}

// What a player may change while a deck waits for its shuffle, none of
// which may deal from it.
TEST_F(GunneryTurnTest, AReshuffleCardHoldsEveryDrawUntilShuffle) {
  Open({{kReshuffleCard, 9}, {}, {}, {}, {17}});
  const DrawResult card = Dealt(EnterAndDraw(Inputs(kBB, kCA, 1, "16")));
  // The card still hits, and moved the deck on like any other.
  EXPECT_TRUE(card.reshuffle);
  EXPECT_EQ(card.special_text, "Reshuffle");
  EXPECT_EQ(card.hull_boxes, Encoded(kReshuffleCard, 3, TableOfTarget(kCA), 1));
  EXPECT_EQ(turn_->WaitingDeck(), kBB);
  EXPECT_FALSE(turn_->CanDraw());
  EXPECT_TRUE(turn_->CanShuffle());
  const Decks waiting = turn_->CurrentDecks();
  EXPECT_EQ(waiting.Position(kBB), 2);

  for (const GunneryInputs& changed :
       {Inputs(kBB, kCA, 1, "17"), Inputs(kBB, kDD, 1, "16"),
        Inputs(kBB, kCA, 2, "16"), Inputs(kCL, kCA, 1, "16"),
        Inputs(kBB, kCA, 1, "")}) {
    SCOPED_TRACE(Describe(changed));
    EXPECT_FALSE(turn_->InputsChanged(changed));
    EXPECT_EQ(Refusal(turn_->Draw(changed, *random_)), DrawRefusal::kNotReady);
    EXPECT_EQ(turn_->CurrentDecks(), waiting);
    EXPECT_EQ(turn_->WaitingDeck(), kBB);
  }

  // Only Shuffle ends it, and makes DRAW ready again.
  EXPECT_EQ(turn_->ShuffleWaitingDeck(*random_), kBB);
  EXPECT_FALSE(turn_->WaitingDeck());
  EXPECT_FALSE(turn_->CanShuffle());
  EXPECT_TRUE(turn_->CanDraw());
  EXPECT_EQ(turn_->CurrentDecks().Position(kBB), 1);
  EXPECT_EQ(turn_->CurrentDecks().CardAt(1, kBB), 17);
  EXPECT_EQ(random_->Reseeds(), 5);
  EXPECT_EQ(
      Dealt(turn_->Draw(Inputs(kBB, kCA, 1, "16"), *random_)).special_text,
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
    Dealt(EnterAndDraw(Inputs(kBB, kCA, 1, "16")));
    const GunneryInputs now = Inputs(c.selected, kCA, 1, "16");
    turn_->InputsChanged(now);
    const Decks before = turn_->CurrentDecks();
    EXPECT_EQ(turn_->ShuffleWaitingDeck(*random_), kBB);
    EXPECT_EQ(turn_->CurrentDecks().CardAt(1, kBB), 22);
    EXPECT_EQ(turn_->CurrentDecks().Position(kBB), 1);
    for (ShipType other : {kCA, kCL, kDD}) {
      EXPECT_EQ(turn_->CurrentDecks().Position(other), before.Position(other));
      EXPECT_EQ(turn_->CurrentDecks().CardAt(1, other),
                before.CardAt(1, other));
    }
    // The selected type's deck goes on from where it was.
    EXPECT_EQ(Dealt(turn_->Draw(now, *random_)).card_number, c.next_card);
  }
}

TEST_F(GunneryTurnTest, ShuffleWithNoDeckWaitingDoesNothing) {
  Open();
  EXPECT_FALSE(turn_->ShuffleWaitingDeck(*random_));
  // Nor after a normal draw.
  Dealt(EnterAndDraw(Inputs(kCA, kCA, 0, "9")));
  const Decks before = turn_->CurrentDecks();
  EXPECT_FALSE(turn_->ShuffleWaitingDeck(*random_));
  EXPECT_EQ(turn_->CurrentDecks(), before);
  EXPECT_EQ(random_->Reseeds(), 4);
  EXPECT_TRUE(turn_->CanDraw());
}

// The 29th draw shuffles the deck by itself; when that card says
// "Reshuffle", the deck still waits for the player's shuffle, as the card
// asks.
TEST_F(GunneryTurnTest, AReshuffleCardDealtTwentyNinthStillWaits) {
  std::vector<int> bb(kCardsPerDeck - 2, 2);
  bb.push_back(kReshuffleCard);
  Open({bb, {}, {}, {}, {30}, {22}});
  const GunneryInputs inputs = Inputs(kBB, kDD, 0, "6");
  turn_->InputsChanged(inputs);
  for (int draw = 1; draw < kCardsPerDeck - 1; ++draw) {
    ASSERT_FALSE(Dealt(turn_->Draw(inputs, *random_)).reshuffle) << draw;
  }
  const DrawResult last = Dealt(turn_->Draw(inputs, *random_));
  EXPECT_TRUE(last.reshuffle);
  EXPECT_TRUE(last.deck_reshuffled);
  EXPECT_EQ(turn_->CurrentDecks().CardAt(1, kBB), 30);
  EXPECT_EQ(turn_->WaitingDeck(), kBB);
  EXPECT_FALSE(turn_->CanDraw());
  EXPECT_EQ(turn_->ShuffleWaitingDeck(*random_), kBB);
  EXPECT_EQ(turn_->CurrentDecks().CardAt(1, kBB), 22);
  EXPECT_EQ(turn_->CurrentDecks().Position(kBB), 1);
}

}  // namespace
}  // namespace vantor
