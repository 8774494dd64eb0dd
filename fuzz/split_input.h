// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Splits one fuzzer input into the contents of several files: the parts are
// separated by the byte 0x1E (record separator); missing parts are empty.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor::fuzz {

template <std::size_t N>
std::array<std::string, N> SplitInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::array<std::string, N> parts;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t end = i + 1 < N ? rest.find('\x1e') : rest.npos;
    parts[i] = std::string(rest.substr(0, end));
    if (end == rest.npos) break;
    rest.remove_prefix(end + 1);
  }
  return parts;
}

}  // namespace vantor::fuzz
