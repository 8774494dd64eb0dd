// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/mqtt/splitter.h"

namespace vantor::mqtt {

PacketSplitter::PacketSplitter(std::size_t max_packet_size)
    : max_packet_size_(max_packet_size) {}
void PacketSplitter::Append(std::span<const std::uint8_t>) {}
std::optional<Bytes> PacketSplitter::Next() { return {}; }

}  // namespace vantor::mqtt
