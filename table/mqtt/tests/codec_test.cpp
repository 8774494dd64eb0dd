// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/mqtt/codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::mqtt {
namespace {

// Checks the MQTT codec against packets spelled out as bytes. B() and Cat() build the byte
// strings, and tables of cases feed them to Decode(), while packet values and topic strings go to
// Encode(), PacketError() and the topic checks. Well-formed packets must match exactly in both
// directions; malformed ones must fail with an error that holds a given fragment. The cases share
// no state, so a row can be added without touching the others, but the length bytes in the
// literals are counted by hand and must follow every edit.
Bytes B(std::initializer_list<int> values) {
  Bytes bytes;
  // The cast keeps only the low eight bits, so a value over 255 would be cut silently. Larger
  // numbers are written as two bytes, high first: a keep-alive of 300 is 0x01, 0x2C.
  for (const int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

// Copies the characters alone, with no length in front: an MQTT string needs its two length bytes
// from the other overload, as in B({0, 5}), B("alice"). A literal passed here ends at its first
// zero byte, so U+0000 has to be written as a number.
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Joins the parts in order and computes nothing. The remaining length in the first part must
// already count all that follows it: in "publish QoS 0" the 5 is two length bytes, one byte of "a"
// and two of "hi".
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Packets laid out byte by byte as MQTT 3.1.1 defines them, each decoded to
// its value and encoded back to the same bytes.
struct WireCase {
  const char* name;
  Bytes bytes;
  // Compared field by field, so a field the case leaves out must decode to its default.
  Packet packet;
};

// The first CONNECT shows how the lengths add up: 10 bytes from the protocol name to the
// keep-alive, then 2 + 6 for "dev-17", 2 + 5 for "alice" and 2 + 3 for "pw!", which makes 30. Its
// flags 0xC0 are user name and password. In the will case 0x2C is retain (0x20), QoS 1 (0x08) and
// will (0x04).
std::vector<WireCase> WireCases() {
  return {
      {"connect of a player",
       Cat({B({0x10, 30, 0, 4}), B("MQTT"), B({4, 0xC0, 0, 30, 0, 6}), B("dev-17"),
            B({0, 5}), B("alice"), B({0, 3}), B("pw!")}),
       Connect{.client_id = "dev-17",
               .clean_session = false,
               .keep_alive = 30,
               .username = "alice",
               .password = B("pw!")}},
      {"connect of an anonymous watcher, clean",
       Cat({B({0x10, 14, 0, 4}), B("MQTT"), B({4, 0x02, 0x01, 0x2C, 0, 2}),
            B("w1")}),
       Connect{.client_id = "w1", .clean_session = true, .keep_alive = 300}},
      {"connect with a retained QoS 1 will",
       Cat({B({0x10, 20, 0, 4}), B("MQTT"), B({4, 0x2C, 0, 0, 0, 1}), B("c"),
            B({0, 1}), B("t"), B({0, 2}), B("by")}),
       Connect{.client_id = "c",
               .will = Will{"t", B("by"), Qos::kAtLeastOnce, true}}},
      {"connack accepted, session present", B({0x20, 2, 1, 0}),
       Connack{true, ConnectReturn::kAccepted}},
      {"connack bad password", B({0x20, 2, 0, 4}),
       Connack{false, ConnectReturn::kBadUserNameOrPassword}},
      {"publish QoS 0", Cat({B({0x30, 5, 0, 1}), B("a"), B("hi")}),
       Publish{.topic = "a", .payload = B("hi")}},
      {"publish QoS 1, retained, DUP",
       Cat({B({0x3B, 9, 0, 5}), B("x/y/z"), B({0x12, 0x34})}),
       Publish{.topic = "x/y/z",
               .qos = Qos::kAtLeastOnce,
               .retain = true,
               .duplicate = true,
               .packet_id = 0x1234}},
      {"publish with an empty payload (clears a retained message)",
       Cat({B({0x31, 3, 0, 1}), B("t")}),
       Publish{.topic = "t", .retain = true}},
      {"puback", B({0x40, 2, 0xFF, 0xFF}), Puback{65535}},
      {"subscribe to two filters",
       Cat({B({0x82, 14, 0, 7, 0, 3}), B("a/#"), B({1, 0, 3}), B("+/b"), B({0})}),
       Subscribe{7, {{"a/#", Qos::kAtLeastOnce}, {"+/b", Qos::kAtMostOnce}}}},
      {"suback with a failure", B({0x90, 4, 0, 7, 1, 0x80}), Suback{7, {1, 0x80}}},
      {"pingreq", B({0xC0, 0}), Pingreq{}},
      {"pingresp", B({0xD0, 0}), Pingresp{}},
      {"disconnect", B({0xE0, 0}), Disconnect{}},
  };
}

TEST(MqttCodec, DecodesAndEncodesEachPacketAsTheWireLaysItOut) {
  // The loop keeps the returned vector alive until it ends, so c never dangles.
  for (const WireCase& c : WireCases()) {
    SCOPED_TRACE(c.name);
    const Result<Packet> decoded = Decode(c.bytes);
    // Must stop the test on failure, as the next check reads value(), which only a successful
    // decode has.
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value(), c.packet);
    // Encodes the expected packet, not the decoded one, so a mistake shared by both directions
    // cannot cancel itself out.
    EXPECT_EQ(Encode(c.packet), c.bytes);
  }
}

// The remaining length's bytes at the edges of one, two and three bytes.
TEST(MqttCodec, RemainingLengthAtItsByteEdges) {
  // The topic takes 3 bytes, so a payload of 124 gives a remaining length of 127, the most one
  // length byte holds, and 125 gives 128, which needs two. The other pairs straddle 16,383 and
  // 16,384, then 2,097,151 and 2,097,152.
  const struct {
    std::size_t payload;
    // The type byte plus the length bytes, so 2 means a single length byte.
    std::size_t header_bytes;
  } cases[] = {{124, 2}, {125, 3}, {16'380, 3}, {16'381, 4}, {2'097'148, 4},
               {2'097'149, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload);
    // Topic "t": 3 bytes, plus the payload.
    const Publish publish{.topic = "t", .payload = Bytes(c.payload, 0xAB)};
    const Bytes bytes = Encode(publish);
    // Pins the length field to its shortest form; a padded one could still decode to the same
    // value.
    ASSERT_EQ(bytes.size(), c.header_bytes + 3 + c.payload);
    const Result<Packet> decoded = Decode(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(std::get<Publish>(decoded.value()), publish);
  }
}

struct RefusedCase {
  const char* name;
  Bytes bytes;
  // A fragment of the expected message, enough to tell which rule refused the packet.
  const char* error;
};

TEST(MqttCodec, RefusesMalformedPacketsSayingWhatIsWrong) {
  // Apart from the cases about the length itself, the remaining length agrees with the bytes, so
  // that the intended fault is the one reported. In "publish QoS 3", 0x36 has both QoS bits set
  // and 5 counts the topic's 3 bytes and the packet id's 2. The bytes 0xC0 0xAF spell '/' in two
  // bytes where one is enough, and 0xED 0xA0 0x80 would be U+D800.
  const RefusedCase cases[] = {
      {"nothing", B({}), "no bytes"},
      {"cut in the length", B({0x30, 0x80}), "ends inside its length"},
      {"a five-byte length", B({0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
       "over four bytes"},
      {"four length bytes that each say more", B({0x30, 0xFF, 0xFF, 0xFF, 0xFF}),
       "over four bytes"},
      {"length longer than the bytes", B({0x40, 3, 0, 1}),
       "says 3 bytes, the packet has 2"},
      {"length shorter than the bytes", B({0x40, 1, 0, 1}),
       "says 1 bytes, the packet has 2"},
      {"reserved type 0", B({0x00, 0}), "type 0 is reserved"},
      {"reserved type 15", B({0xF0, 0}), "type 15 is reserved"},
      {"QoS 2's PUBREC", B({0x50, 2, 0, 1}), "PUBREC is not used"},
      {"UNSUBSCRIBE", Cat({B({0xA2, 5, 0, 1, 0, 1}), B("a")}),
       "UNSUBSCRIBE is not used"},
      {"flags on a PUBACK", B({0x41, 2, 0, 1}),
       "fixed-header flags 1 on a PUBACK"},
      {"SUBSCRIBE without its 0010", Cat({B({0x80, 6, 0, 1, 0, 1}), B("a"), B({1})}),
       "flags 0 on a SUBSCRIBE"},
      {"bytes in a PINGRESP", B({0xD0, 1, 0}), "bytes after the fixed header"},
      {"connack with reserved flags", B({0x20, 2, 2, 0}),
       "reserved acknowledge flags"},
      {"connack code 6", B({0x20, 2, 0, 6}), "return code 6 is unknown"},
      {"connack refused with a session", B({0x20, 2, 1, 5}),
       "session present on a refused"},
      {"publish QoS 3", Cat({B({0x36, 5, 0, 1}), B("a"), B({0, 1})}),
       "QoS 3 does not exist"},
      {"publish QoS 2", Cat({B({0x34, 5, 0, 1}), B("a"), B({0, 1})}),
       "QoS 2 is not used"},
      {"DUP on QoS 0", Cat({B({0x38, 3, 0, 1}), B("a")}), "DUP set on a QoS 0"},
      {"packet id 0", Cat({B({0x32, 5, 0, 1}), B("a"), B({0, 0})}),
       "packet id is 0"},
      {"packet id cut", Cat({B({0x32, 4, 0, 1}), B("a"), B({0})}),
       "ends inside the packet id"},
      {"topic longer than the packet", Cat({B({0x30, 3, 0, 9}), B("a")}),
       "ends inside the topic"},
      {"wildcard + in a topic", Cat({B({0x30, 5, 0, 3}), B("a/+")}),
       "wildcard"},
      {"wildcard # in a topic", Cat({B({0x30, 3, 0, 1}), B("#")}), "wildcard"},
      {"empty topic", B({0x30, 2, 0, 0}), "the topic: empty"},
      {"topic not UTF-8", B({0x30, 4, 0, 2, 0xC3, 0x28}), "not UTF-8"},
      {"topic with an overlong '/'", B({0x30, 4, 0, 2, 0xC0, 0xAF}),
       "not UTF-8"},
      {"topic with a surrogate", B({0x30, 5, 0, 3, 0xED, 0xA0, 0x80}),
       "not UTF-8"},
      {"topic with U+0000", B({0x30, 4, 0, 2, 'a', 0}), "U+0000"},
      {"topic with a line break", B({0x30, 4, 0, 2, 'a', '\n'}),
       "control character U+000A"},
      {"topic with U+0085", B({0x30, 4, 0, 2, 0xC2, 0x85}),
       "control character U+0085"},
      {"topic with U+FFFF", B({0x30, 5, 0, 3, 0xEF, 0xBF, 0xBF}),
       "non-character U+FFFF"},
      {"connect of MQTT 3.1", Cat({B({0x10, 15, 0, 6}), B("MQIsdp"), B({3, 2, 0, 0, 0, 1}), B("c")}),
       "the protocol is not MQTT"},
      {"connect of MQTT 5", Cat({B({0x10, 13, 0, 4}), B("MQTT"), B({5, 2, 0, 0, 0, 1}), B("c")}),
       "protocol level 5"},
      {"connect reserved flag", Cat({B({0x10, 13, 0, 4}), B("MQTT"), B({4, 3, 0, 0, 0, 1}), B("c")}),
       "reserved connect flag"},
      {"connect password without user", Cat({B({0x10, 16, 0, 4}), B("MQTT"), B({4, 0x40, 0, 0, 0, 1}), B("c"), B({0, 1}), B("p")}),
       "password without a user name"},
      {"connect will QoS without will", Cat({B({0x10, 13, 0, 4}), B("MQTT"), B({4, 0x08, 0, 0, 0, 1}), B("c")}),
       "will flags without a will"},
      {"connect missing its user name", Cat({B({0x10, 13, 0, 4}), B("MQTT"), B({4, 0x80, 0, 0, 0, 1}), B("c")}),
       "ends inside the user name"},
      {"connect with bytes left", Cat({B({0x10, 14, 0, 4}), B("MQTT"), B({4, 0, 0, 0, 0, 1}), B("c"), B({0})}),
       "bytes after the password"},
      {"subscribe without a filter", B({0x82, 2, 0, 1}), "no topic filter"},
      {"subscribe without its QoS", Cat({B({0x82, 5, 0, 1, 0, 1}), B("a")}),
       "ends inside the requested QoS"},
      {"subscribe QoS 3", Cat({B({0x82, 6, 0, 1, 0, 1}), B("a"), B({3})}),
       "requested QoS 3"},
      {"subscribe with a bad #", Cat({B({0x82, 9, 0, 1, 0, 4}), B("a/#/"), B({1})}),
       "'#' other than"},
      {"suback code 3", B({0x90, 3, 0, 1, 3}), "return code 3 is unknown"},
      {"suback without codes", B({0x90, 2, 0, 1}), "no return code"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<Packet> decoded = Decode(c.bytes);
    ASSERT_FALSE(decoded.ok());
    // Searching for the fragment leaves the rest of the wording free to change.
    EXPECT_NE(decoded.error().find(c.error), std::string::npos)
        << decoded.error();
  }
}

TEST(MqttCodec, EncodesNoBytesForAPacketThatIsNotWellFormed) {
  // These are values the structs can hold but the wire cannot carry. A QoS 0 PUBLISH has no packet
  // id field, so an id of 3 would be lost, and a topic of 65,536 bytes is one more than its two
  // length bytes can say.
  const struct {
    const char* name;
    Packet packet;
    const char* error;
  } cases[] = {
      {"wildcard topic", Publish{.topic = "a/#"}, "wildcard"},
      {"QoS 1 without an id", Publish{.topic = "a", .qos = Qos::kAtLeastOnce},
       "packet id is 0"},
      {"QoS 0 with an id", Publish{.topic = "a", .packet_id = 3},
       "packet id on a QoS 0"},
      {"QoS 0 DUP", Publish{.topic = "a", .duplicate = true}, "DUP set"},
      {"topic too long", Publish{.topic = std::string(65'536, 'a')},
       "over 65535 bytes"},
      {"password without user", Connect{.client_id = "c", .password = B("p")},
       "password without a user name"},
      {"control character in a user name",
       Connect{.client_id = "c", .username = std::string("a\tb")},
       "the user name: a control character U+0009"},
      {"subscribe to nothing", Subscribe{1, {}}, "no topic filter"},
      {"subscribe bad filter", Subscribe{1, {{"a+", Qos::kAtLeastOnce}}},
       "'+' other than"},
      {"puback 0", Puback{0}, "packet id is 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto error = PacketError(c.packet);
    // Stops before the next line dereferences an empty optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.error), std::string::npos) << *error;
    // Checked beside PacketError() so that the two cannot drift apart: whatever has an error must
    // also encode to nothing.
    EXPECT_TRUE(Encode(c.packet).empty());
  }
}

TEST(MqttCodec, TopicNamesAndFilters) {
  // Text accepted as a topic name here is also accepted as a filter, while a filter with wildcards
  // is no name. Empty levels are allowed, as in "a//b", though wholly empty text is not. "a/b#"
  // fails because '#' shares its level with "b", and "a/#/b" because a level follows it.
  const struct {
    std::string_view text;
    bool name;
    bool filter;
  } cases[] = {
      {"vantor/table/alice/7", true, true},
      {"/", true, true},
      {"a//b", true, true},
      {"$SYS/x", true, true},
      {"caf\xC3\xA9/\xF0\x9F\x8E\xB2", true, true},
      {"", false, false},
      {"#", false, true},
      {"+", false, true},
      {"vantor/+/alice/#", false, true},
      {"+/+/+", false, true},
      {"a/#/b", false, false},
      {"a#", false, false},
      {"a/b#", false, false},
      {"a+/b", false, false},
      {"a/+b", false, false},
      {"a\x7F", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    // No error means accepted, hence the negation before comparing with the expected flag.
    EXPECT_EQ(!TopicNameError(c.text).has_value(), c.name);
    EXPECT_EQ(!TopicFilterError(c.text).has_value(), c.filter);
  }
}

// Takes the first, sixth and last alternatives of the variant, so names shifted against its order
// would show. Suback{} has no return codes and could not be sent, yet it still has a name.
TEST(MqttCodec, PacketNames) {
  EXPECT_EQ(PacketName(Connect{}), "CONNECT");
  EXPECT_EQ(PacketName(Suback{}), "SUBACK");
  EXPECT_EQ(PacketName(Disconnect{}), "DISCONNECT");
}

}  // namespace
}  // namespace vantor::mqtt
