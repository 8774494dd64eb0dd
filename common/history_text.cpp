// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/history_text.h"

#include <cstdio>

#include "common/text_file.h"

namespace vantor {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// The line and paragraph separators beyond ASCII, in UTF-8.
constexpr std::string_view kNextLine = "\xC2\x85";
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

// A tab separates cells; any other control character (NUL, a lone carriage
// return, escape, ...) means the bytes are not a row of ours.
bool HoldsControlCharacters(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
  }
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int TwoDigits(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

bool IsTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  for (const std::size_t at : {0u, 1u, 3u, 4u, 6u, 7u}) {
    if (!IsDigit(text[at])) return false;
  }
  return TwoDigits(text, 0) < 24 && TwoDigits(text, 3) < 60 &&
         TwoDigits(text, 6) < 60;
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    cells.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

std::size_t CountTabs(std::string_view line) {
  std::size_t tabs = 0;
  for (const char c : line) tabs += c == '\t' ? 1 : 0;
  return tabs;
}

}  // namespace

std::string TabSafeCell(std::string_view cell) {
  constexpr std::string_view kAsciiBreaks = "\t\n\v\f\r";
  std::string safe;
  safe.reserve(cell.size());
  while (!cell.empty()) {
    // The bytes of a character that would break the line; 0 for any other.
    std::size_t breaking =
        kAsciiBreaks.find(cell.front()) != std::string_view::npos ? 1 : 0;
    for (const std::string_view separator :
         {kNextLine, kLineSeparator, kParagraphSeparator}) {
      if (cell.starts_with(separator)) breaking = separator.size();
    }
    if (breaking > 0) {
      safe += ' ';
      cell.remove_prefix(breaking);
    } else {
      safe += cell.front();
      cell.remove_prefix(1);
    }
  }
  return safe;
}

std::string HistoryLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += '\t';
    line += TabSafeCell(cells[i]);
  }
  line += '\n';
  return line;
}

std::string HistoryFileName(int year, int month, int day) {
  char name[48];
  std::snprintf(name, sizeof name, "history-%04d-%02d-%02d.tsv", year, month,
                day);
  return name;
}

HistoryText ReadHistoryText(std::string_view bytes,
                            const std::vector<std::string>& columns) {
  HistoryText text;
  if (bytes.starts_with(kUtf8ByteOrderMark)) {
    bytes.remove_prefix(kUtf8ByteOrderMark.size());
  }
  if (bytes.empty()) return text;
  text.ends_inside_a_line = bytes.back() != '\n';

  std::string header = HistoryLine(columns);
  header.pop_back();
  bool first = true;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Every row is written with its line feed in one go: a last line
    // without one was cut short, however whole it looks.
    const bool cut_short = end == std::string_view::npos;
    if (line.ends_with('\r')) line.remove_suffix(1);

    if (first) {
      first = false;
      text.first_line = line == header ? HistoryText::FirstLine::kColumns
                                       : HistoryText::FirstLine::kOther;
      continue;
    }
    if (text.first_line != HistoryText::FirstLine::kColumns) {
      ++text.skipped_lines;
      continue;
    }
    if (line.empty() || line == header) continue;
    // The cheap checks first, so a runaway line costs one pass.
    if (cut_short || line.size() > kLongestHistoryLine ||
        HoldsControlCharacters(line) || CountTabs(line) + 1 != columns.size()) {
      ++text.skipped_lines;
      continue;
    }
    std::vector<std::string> cells =
        SplitCells(IsValidUtf8(line) ? line : DecodeText(line));
    if (cells.size() != columns.size() || !IsTimeOfDay(cells.front())) {
      ++text.skipped_lines;
      continue;
    }
    text.rows.push_back(std::move(cells));
  }
  return text;
}

}  // namespace vantor
