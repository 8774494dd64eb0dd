// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The reader of a saved history file on any bytes: never a crash or a hang,
// every row it keeps has one cell per column and starts with a time, and
// every line after the first is either a row, passed over, or counted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/history_text.h"
#include "common/text_file.h"
#include "fuzz/check.h"

using vantor::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static const std::vector<std::string> kColumns{
      "Time",   "Event", "Firing", "Target",     "Range",
      "Factor", "Card",  "Row",    "Hull boxes", "Special damage"};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vantor::HistoryText text = vantor::ReadHistoryText(bytes, kColumns);

  std::size_t lines = 0;
  for (const char c : bytes) lines += c == '\n' ? 1 : 0;
  if (text.ends_inside_a_line) ++lines;
  Check(text.rows.size() + static_cast<std::size_t>(text.skipped_lines) <=
        lines);
  Check(text.skipped_lines >= 0);
  if (text.first_line != vantor::HistoryText::FirstLine::kColumns) {
    Check(text.rows.empty());
  }
  Check((size == 0) ==
            (text.first_line == vantor::HistoryText::FirstLine::kNone) ||
        bytes == "\xEF\xBB\xBF");
  for (const auto& row : text.rows) {
    Check(row.size() == kColumns.size());
    Check(row.front().size() == 8 && row.front()[2] == ':');
    for (const std::string& cell : row) {
      Check(vantor::IsValidUtf8(cell));
      Check(cell.find('\t') == std::string::npos);
      Check(cell.find('\n') == std::string::npos);
    }
  }
  return 0;
}
