// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/testing/scripted_random_source.h"

namespace vantor {
namespace {

constexpr float kLargestU = 0x1.fffffep-1f;  // the largest float below 1

TEST(DieFromUniformTest, StaysOnTheDieForEveryU) {
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(DieFromUniform(0.0f, n), 1);
    EXPECT_EQ(DieFromUniform(kLargestU, n), n);
    // Each face starts exactly at (face - 1) / n.
    for (int face = 1; face <= n; ++face) {
      const float start = static_cast<float>(face - 1) / static_cast<float>(n);
      const float low = std::nextafter(start, 2.0f);
      EXPECT_EQ(DieFromUniform(low, n), face);
    }
  }
  // Out-of-range u from a faulty source cannot leave the die.
  EXPECT_EQ(DieFromUniform(1.0f, 10), 10);
  EXPECT_EQ(DieFromUniform(-0.5f, 10), 1);
}

TEST(DefaultRandomSourceTest, UniformsStayBelowOne) {
  DefaultRandomSource source(7, [] { return 0.0f; });
  for (int i = 0; i < 100000; ++i) {
    const float u = source.NextUniform();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
}

// A fixed seed gives the same numbers with every compiler and C++ library,
// so the fixed-seed statistical tests below check the same rolls everywhere.
// A platform that differs shows here first.
TEST(DefaultRandomSourceTest, SeededSequenceIsTheSameOnEveryPlatform) {
  DefaultRandomSource raw(1942, [] { return 0.0f; });
  EXPECT_EQ(raw.Next64(), 0x50c8e69fc66fa243ULL);
  EXPECT_EQ(raw.Next64(), 0x1a0134b1782c6885ULL);
  EXPECT_EQ(raw.Next64(), 0x6ebd7cd1f25f5bd7ULL);
  EXPECT_EQ(raw.Next64(), 0x0f10367fa9cbac1eULL);

  // The uniforms are the top 24 bits of the same outputs.
  DefaultRandomSource uniform(1942, [] { return 0.0f; });
  EXPECT_EQ(uniform.NextUniform(), 0x1.432398p-2f);
  EXPECT_EQ(uniform.NextUniform(), 0x1.a0134p-4f);

  // Rolls fold the clock's bits into the state before each draw.
  DefaultRandomSource dice(1942, [] { return 43200.5f; });
  std::vector<int> faces;
  for (int i = 0; i < 12; ++i) faces.push_back(RollDie(dice, 10));
  EXPECT_EQ(faces, (std::vector<int>{6, 6, 4, 3, 6, 10, 10, 9, 3, 7, 9, 6}));
}

TEST(RollDieTest, ReseedsOncePerRoll) {
  auto source = testing::ScriptedRandomSource::ForDice({3, 10, 1}, 10);
  EXPECT_EQ(RollDie(source, 10), 3);
  EXPECT_EQ(RollDie(source, 10), 10);
  EXPECT_EQ(RollDie(source, 10), 1);
  EXPECT_EQ(source.Reseeds(), 3);
}

double ChiSquare(const std::vector<int>& counts, double expected) {
  double sum = 0;
  for (int count : counts) sum += (count - expected) * (count - expected);
  return sum / expected;
}

// Rolls with a clock that never moves, as happens when a player's request
// rolls several times within one tick: a reseed that restarted the generator
// from the clock would give the same face every time.
struct UniformityCase {
  int faces;
  double critical;  // chi-square at p = 0.001 for faces - 1 degrees of freedom
};

class FrozenClockTest : public ::testing::TestWithParam<UniformityCase> {};

TEST_P(FrozenClockTest, RollsStayUniform) {
  const auto [faces, critical] = GetParam();
  DefaultRandomSource source(20261213, [] { return 43200.0f; });
  constexpr int kRolls = 60000;
  std::vector<int> counts(faces, 0);
  for (int i = 0; i < kRolls; ++i) {
    const int face = RollDie(source, faces);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, faces);
    ++counts[face - 1];
  }
  EXPECT_LT(ChiSquare(counts, double(kRolls) / faces), critical);
}

INSTANTIATE_TEST_SUITE_P(Dice, FrozenClockTest,
                         ::testing::Values(UniformityCase{10, 27.88},
                                           UniformityCase{30, 58.30}));

TEST(FrozenClockTest, ConsecutivePairsStayUniform) {
  DefaultRandomSource source(99, [] { return 1234.5f; });
  constexpr int kPairs = 50000;
  std::vector<int> counts(100, 0);
  int previous = RollDie(source, 10);
  for (int i = 0; i < kPairs; ++i) {
    const int next = RollDie(source, 10);
    ++counts[(previous - 1) * 10 + (next - 1)];
    previous = next;
  }
  // 99 degrees of freedom, p = 0.001.
  EXPECT_LT(ChiSquare(counts, kPairs / 100.0), 148.23);
}

TEST(DefaultRandomSourceTest, ReseedMixesTheClockIntoTheRunningState) {
  float now = 100.0f;
  DefaultRandomSource a(5, [&] { return now; });
  DefaultRandomSource b(5, [&] { return now; });
  a.Reseed();
  now = 101.0f;
  b.Reseed();
  EXPECT_NE(a.Next64(), b.Next64());  // the clock counts

  // The state is not replaced by the clock: sources that differ before a
  // reseed with the same clock still differ after it.
  DefaultRandomSource c(6, [] { return 7.0f; });
  DefaultRandomSource d(8, [] { return 7.0f; });
  c.Reseed();
  d.Reseed();
  EXPECT_NE(c.Next64(), d.Next64());
}

TEST(DefaultRandomSourceTest, TwoProgramCopiesDiffer) {
  DefaultRandomSource first;
  DefaultRandomSource second;
  EXPECT_NE(first.Next64(), second.Next64());
}

}  // namespace
}  // namespace vantor
