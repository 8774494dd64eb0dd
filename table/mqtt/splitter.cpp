// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/mqtt/splitter.h"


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
  // The remaining length: up to four bytes of seven bits, low first.
  std::size_t length = 0;
  std::size_t header = 1;
  for (int shift = 0;; shift += 7) {
    // Before waiting for more: four bytes that all say "more" are already
    // wrong, whatever comes next.
    if (shift == 28) {
      error_ = "the remaining length is over four bytes";
      return std::nullopt;
    }
    if (header >= available) return std::nullopt;
    const std::uint8_t digit = buffer_[start_ + header++];
    length |= static_cast<std::size_t>(digit & 0x7F) << shift;
    if (!(digit & 0x80)) break;
  }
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
