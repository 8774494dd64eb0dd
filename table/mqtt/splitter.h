// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Cuts a byte stream into whole MQTT packets.
//
// A WebSocket message may hold part of a packet, one, or several, so the
// transport appends whatever arrives and takes whole packets out. The
// splitter reads only the fixed header (type byte and remaining length), so
// it works on any packet type; a malformed length, or one over the limit it
// was made with, leaves it failed for good: the connection must be dropped,
// as nothing after a bad length can be framed again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "table/mqtt/packet.h"

namespace vantor::mqtt {

class PacketSplitter {
 public:
  // max_packet_size bounds one packet (fixed header included), so a peer
  // cannot make the splitter hold unbounded memory for one it announces.
  explicit PacketSplitter(std::size_t max_packet_size = 1 << 20);

  void Append(std::span<const std::uint8_t> bytes);

  // The next whole packet's bytes, or nothing while it is incomplete or
  // after a failure.
  std::optional<Bytes> Next();

  bool failed() const { return !error_.empty(); }
  // Why the stream cannot be framed; empty while it can.
  const std::string& error() const { return error_; }
  // Bytes appended and not yet taken out.
  std::size_t buffered() const { return buffer_.size() - start_; }

 private:
  std::size_t max_packet_size_;
  Bytes buffer_;
  std::size_t start_ = 0;
  std::string error_;
};

}  // namespace vantor::mqtt
