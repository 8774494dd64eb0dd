// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/mqtt/splitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "table/mqtt/codec.h"

namespace vantor::mqtt {
namespace {

// Feeds encoded MQTT packets to a PacketSplitter in pieces and checks what comes back. The tests
// Append bytes, call Next for whole packets, then look at failed, error and buffered. The stream
// built here mixes length fields of different widths: the packet with a 200-byte payload needs two
// length bytes, being over 127, and the one with 20,000 bytes needs three, being over 16,383.
std::vector<Bytes> StreamPackets() {
  return {
      Encode(Connack{true, ConnectReturn::kAccepted}),
      Encode(Publish{.topic = "a/b", .payload = Bytes(200, 7),
                     .qos = Qos::kAtLeastOnce, .packet_id = 9}),
      Encode(Pingresp{}),
      Encode(Publish{.topic = "c", .payload = Bytes(20'000, 1)}),
      Encode(Suback{4, {1}}),
  };
}

// However a stream is cut into messages, the same packets come out whole
// and in order, and nothing is left over.
TEST(PacketSplitter, CutsAnyChunkingOfAStreamIntoThePackets) {
  const std::vector<Bytes> packets = StreamPackets();
  Bytes stream;
  for (const Bytes& p : packets) stream.insert(stream.end(), p.begin(), p.end());
  // Chunks of one byte cut every length field apart, while stream.size() hands over all the
  // packets in one Append, so that Next has to give several in a row.
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{2},
                                  std::size_t{3}, std::size_t{7},
                                  std::size_t{1000}, stream.size()}) {
    SCOPED_TRACE(chunk);
    PacketSplitter splitter;
    std::vector<Bytes> out;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      // The last chunk may be short: without the min, subspan would run past the end of the
      // stream.
      const std::size_t size = std::min(chunk, stream.size() - at);
      splitter.Append(std::span(stream).subspan(at, size));
      while (auto packet = splitter.Next()) out.push_back(std::move(*packet));
    }
    EXPECT_FALSE(splitter.failed());
    EXPECT_EQ(out, packets);
    EXPECT_EQ(splitter.buffered(), 0u);
  }
}

TEST(PacketSplitter, WaitsForTheRestOfAPacket) {
  const Bytes packet = Encode(Publish{.topic = "t", .payload = Bytes(300, 2)});
  PacketSplitter splitter;
  splitter.Append(std::span(packet).first(packet.size() - 1));
  EXPECT_FALSE(splitter.Next().has_value());
  EXPECT_FALSE(splitter.failed());
  // Next took nothing out: the type and length bytes stay buffered along with the payload so far.
  EXPECT_EQ(splitter.buffered(), packet.size() - 1);
  splitter.Append(std::span(packet).last(1));
  EXPECT_EQ(splitter.Next(), packet);
}

TEST(PacketSplitter, FailsForGoodOnALengthItCannotFrame) {
  // The limit counts the whole packet: 0x80 0x08 reads as 0 + 8 * 128 = 1024, and one type byte
  // and two length bytes make it 1027.
  const struct {
    const char* name;
    Bytes bytes;
    std::size_t limit;
    const char* error;
  } cases[] = {
      {"five length bytes", {0x30, 0x80, 0x80, 0x80, 0x80, 0x01}, 1 << 20,
       "over four bytes"},
      {"four length bytes that each say more, before the fifth arrives",
       {0x30, 0xFF, 0xFF, 0xFF, 0xFF}, 1 << 20, "over four bytes"},
      {"over the limit, said before it arrives", {0x30, 0x80, 0x08}, 1000,
       "a packet of 1027 bytes is over the limit of 1000"},
      {"the largest MQTT length", {0x30, 0xFF, 0xFF, 0xFF, 0x7F}, 1 << 20,
       "over the limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PacketSplitter splitter(c.limit);
    splitter.Append(c.bytes);
    EXPECT_FALSE(splitter.Next().has_value());
    // ASSERT rather than EXPECT, since error() means something only after a failure; it ends the
    // test, so later cases do not run.
    ASSERT_TRUE(splitter.failed());
    EXPECT_NE(splitter.error().find(c.error), std::string::npos)
        << splitter.error();
    // A good packet after it is not framed: the stream is lost.
    splitter.Append(Encode(Pingresp{}));
    EXPECT_FALSE(splitter.Next().has_value());
  }
}

}  // namespace
}  // namespace vantor::mqtt
