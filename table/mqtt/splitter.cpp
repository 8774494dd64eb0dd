// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/mqtt/splitter.h"

#include "table/mqtt/codec.h"

namespace vantor::mqtt {

PacketSplitter::PacketSplitter(std::size_t max_packet_size)
    : max_packet_size_(max_packet_size) {}

void PacketSplitter::Append(std::span<const std::uint8_t> bytes) {
  if (failed()) return;
  // Taken packets are dropped from the front only now and then, so a burst
  // of small packets is not a copy each.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    buffer_.erase(buffer_.begin(),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Bytes> PacketSplitter::Next() {
  if (failed()) return std::nullopt;
  const std::size_t available = buffer_.size() - start_;
  const auto fixed = ReadFixedHeader(
      std::span<const std::uint8_t>(buffer_).subspan(start_), &error_);
  if (!fixed) return std::nullopt;
  const std::size_t length = fixed->length;
  const std::size_t header = fixed->size;
  if (header + length > max_packet_size_) {
    error_ = "a packet of " + std::to_string(header + length) +
             " bytes is over the limit of " + std::to_string(max_packet_size_);
    return std::nullopt;
  }
  if (available < header + length) return std::nullopt;
  const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(start_);
  Bytes packet(begin, begin + static_cast<std::ptrdiff_t>(header + length));
  start_ += header + length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  return packet;
}

}  // namespace vantor::mqtt
