// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// MQTT 3.1.1 packets to bytes and back.
//
// Decode() takes the bytes of exactly one packet (PacketSplitter cuts them
// from a stream) and is strict: a wrong fixed-header flag, a remaining length
// that disagrees with the bytes, a string that is not MQTT's UTF-8, a topic
// with a wildcard in a PUBLISH, a packet id of 0, or bytes left over are
// each an error naming what was found. It never reads outside its input.
//
// Encode() writes what Decode() reads back. A packet that is not well formed
// (PacketError() says why) encodes to no bytes at all, never to a packet
// the broker would misread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"
#include "table/mqtt/packet.h"

namespace vantor::mqtt {

Bytes Encode(const Packet& packet);

// The fixed header at the start of bytes: the remaining length and the
// header's own size (the type byte and up to four length bytes, seven bits
// each, low first). Nothing when bytes end inside the length; *error set
// when a fourth byte still says "more", which no byte after can mend.
struct FixedHeader {
  std::size_t length = 0;
  std::size_t size = 0;
};
std::optional<FixedHeader> ReadFixedHeader(std::span<const std::uint8_t> bytes,
                                           std::string* error);

Result<Packet> Decode(std::span<const std::uint8_t> bytes);

// Why a packet cannot be sent as it is (a topic with a wildcard, a string
// over 65,535 bytes, a QoS 1 message without a packet id...), or nothing.
std::optional<std::string> PacketError(const Packet& packet);

// The MQTT name of a packet's type: "CONNECT", "PUBLISH"...
std::string_view PacketName(const Packet& packet);

// Why text cannot be an MQTT string (over 65,535 bytes, not UTF-8, U+0000,
// a control character), or nothing.
std::optional<std::string> StringError(std::string_view text);

// Why text cannot be the topic of a PUBLISH: an MQTT string, not empty,
// with no '+' or '#'.
std::optional<std::string> TopicNameError(std::string_view topic);

// Why text cannot be a SUBSCRIBE's topic filter: an MQTT string, not
// empty, '+' only as a whole level, '#' only as the whole last level.
std::optional<std::string> TopicFilterError(std::string_view filter);

}  // namespace vantor::mqtt
