// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/hash_chain.h"

#include <gtest/gtest.h>

#include "table/table_random_source.h"

namespace vantor {
namespace {

// Builds hash chains and random sources from fixed bytes and checks the properties a table relies
// on: an element hashes back to the tip in exactly its own number of steps, and the numbers drawn
// depend on nothing but the elements, their order and the request.
TEST(HashChain, EachElementHashesToTheOneBefore) {
  const HashChain chain(QByteArray(kHashBytes, 'x'), 20);
  ASSERT_EQ(chain.Length(), 20);
  EXPECT_EQ(chain.Seed(), QByteArray(kHashBytes, 'x'));
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Sha256(chain.Element(i)), chain.Element(i - 1));
    // For i = 3, three hashes must lead from element 3 to the tip, which makes the tip element 0.
    EXPECT_TRUE(HashesBackTo(chain.Element(i), i, chain.Tip()));
    // One step too few or too many misses.
    EXPECT_FALSE(HashesBackTo(chain.Element(i), i - 1, chain.Tip()));
    // At i = 20 this asks for 21 steps, one more than the chain is long.
    EXPECT_FALSE(HashesBackTo(chain.Element(i), i + 1, chain.Tip()));
  }
}

TEST(HashChain, SeedsAreFreshAndOfHashSize) {
  const QByteArray a = HashChain::NewSeed();
  const QByteArray b = HashChain::NewSeed();
  EXPECT_EQ(a.size(), kHashBytes);
  EXPECT_NE(a, b);
}

TEST(TableRandomSource, TheSameElementsAndRequestGiveTheSameNumbers) {
  const QList<QByteArray> elements{QByteArray(32, 'a'), QByteArray(32, 'b')};
  TableRandomSource one(elements, QByteArray(32, 'r'));
  TableRandomSource two(elements, QByteArray(32, 'r'));
  for (int i = 0; i < 40; ++i) {
    const float u = one.NextUniform();
    EXPECT_EQ(u, two.NextUniform());
    EXPECT_GE(u, 0.0f);
    EXPECT_LT(u, 1.0f);
    // 24 bits: exact at single precision.
    const float scaled = u * 16777216.0f;
    // A fraction left in scaled would be cut off by the cast, and the two sides would differ.
    EXPECT_EQ(scaled, static_cast<float>(static_cast<quint32>(scaled)));
  }
}

TEST(TableRandomSource, EveryElementTheirOrderAndTheRequestCount) {
  const QByteArray a(32, 'a'), b(32, 'b'), r(32, 'r');
  QByteArray flipped = b;
  // Changes one bit in the last byte, so a source that ignored an element's tail would be caught.
  flipped[31] = flipped[31] ^ 1;
  const auto first = [](QList<QByteArray> elements, QByteArray request) {
    TableRandomSource source(elements, request);
    QList<float> numbers;
    for (int i = 0; i < 9; ++i) numbers << source.NextUniform();
    return numbers;
  };
  const QList<float> base = first({a, b}, r);
  EXPECT_NE(base, first({b, a}, r));
  EXPECT_NE(base, first({a, flipped}, r));
  EXPECT_NE(base, first({a, b}, QByteArray(32, 's')));
  EXPECT_NE(base, first({a}, r));
}

}  // namespace
}  // namespace vantor
