// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/mqtt/codec.h"

namespace vantor::mqtt {

Bytes Encode(const Packet&) { return {}; }
Result<Packet> Decode(std::span<const std::uint8_t>) {
  return Result<Packet>::Fail("not yet");
}
std::optional<std::string> PacketError(const Packet&) { return {}; }
std::string_view PacketName(const Packet&) { return {}; }
std::optional<std::string> StringError(std::string_view) { return {}; }
std::optional<std::string> TopicNameError(std::string_view) { return {}; }
std::optional<std::string> TopicFilterError(std::string_view) { return {}; }

}  // namespace vantor::mqtt
