// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The MQTT codec on any bytes, as a broker or anyone between could send
// them: the splitter and the decoder never crash, hang or read outside
// their input; the splitter's packets together are the bytes it was given;
// every packet the decoder accepts is well formed and encodes to bytes that
// decode to the same packet.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "fuzz/check.h"
#include "table/mqtt/codec.h"
#include "table/mqtt/splitter.h"

using vantor::fuzz::Check;
namespace mqtt = vantor::mqtt;

namespace {

void CheckDecoded(std::span<const std::uint8_t> bytes) {
  const vantor::Result<mqtt::Packet> decoded = mqtt::Decode(bytes);
  if (!decoded.ok()) {
    Check(!decoded.error().empty());
    return;
  }
  Check(!mqtt::PacketError(decoded.value()).has_value());
  const mqtt::Bytes encoded = mqtt::Encode(decoded.value());
  Check(!encoded.empty());
  // A length written in more bytes than it needs decodes, and encodes back
  // in the fewest; otherwise the bytes come back as they were.
  Check(encoded.size() <= bytes.size());
  const vantor::Result<mqtt::Packet> again = mqtt::Decode(encoded);
  Check(again.ok() && again.value() == decoded.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  CheckDecoded(input);

  // The stream in messages of a size the first byte picks, from a byte at
  // a time to several packets at once, under a small limit so the fuzzer
  // reaches it.
  if (size == 0) return 0;
  static constexpr std::size_t kChunks[] = {1, 2, 3, 7, 16, 61, 256, 4096};
  const std::size_t chunk = kChunks[data[0] % std::size(kChunks)];
  mqtt::PacketSplitter splitter(4096);
  std::vector<std::uint8_t> joined;
  std::size_t appended = 0;
  for (std::size_t at = 1; at < size; at += chunk) {
    const std::size_t part = std::min(chunk, size - at);
    splitter.Append(input.subspan(at, part));
    appended += part;
    while (auto packet = splitter.Next()) {
      Check(packet->size() >= 2);
      CheckDecoded(*packet);
      joined.insert(joined.end(), packet->begin(), packet->end());
    }
    if (splitter.failed()) break;
    Check(joined.size() + splitter.buffered() == appended);
  }
  Check(std::equal(joined.begin(), joined.end(), data + 1));
  return 0;
}
