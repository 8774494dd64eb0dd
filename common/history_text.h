// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A day's history file, written and read back: the rows a program saves as
// they happen, for the history window to show again after a restart.
//
// The file is tab-separated UTF-8 text, one row per line, with the column
// names as its first line (the program's columns, "Time" first), the same
// text "Copy All" gives. Every line, the first included, is written by
// HistoryLine, whole, with its own line feed. Rows are only ever appended, so the file is read from
// the top; a program that finds another first line (a file written by
// another version of the program, or not a history file at all) reads no
// row of it and must not write to it.
//
// The reader never fails: it keeps every line that is a whole row and
// counts the others. A line is a row when it is text (UTF-8, or
// Windows-1252 from a spreadsheet that saved the file again; a carriage
// return before the line feed is dropped), holds no control character but
// the tabs between its cells, is at most kLongestHistoryLine bytes long,
// has exactly one cell per column, begins with a time "HH:MM:SS", and ends
// with a line feed (every row is written with its own, so a last line
// without one was cut short).
// Empty lines and repeated column-name lines (two copies that created the
// file at once) are passed over without counting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// No row a program writes comes near this; a longer line is damage.
inline constexpr std::size_t kLongestHistoryLine = 64 * 1024;

struct HistoryText {
  enum class FirstLine {
    kNone,     // an empty file: nothing written yet
    kColumns,  // the program's own column names
    kOther,    // anything else: no row is read
  };

  FirstLine first_line = FirstLine::kNone;
  // Every row read, in file order, as UTF-8 cells, one per column.
  std::vector<std::vector<std::string>> rows;
  // Lines after the first that are not rows (all of them when the first
  // line is not the program's column names).
  int skipped_lines = 0;
  // Whether the last line lacks its line feed (a write cut short): the
  // next row appended must start on a line of its own.
  bool ends_inside_a_line = false;
};

// Reads the file's bytes against `columns`, the program's column names
// ("Time" first). O(size of the file).
HistoryText ReadHistoryText(std::string_view bytes,
                            const std::vector<std::string>& columns);

// A cell as a line of the file holds it: a tab, a line feed, a carriage
// return, a vertical tab, a form feed, and the line and paragraph
// separators U+0085, U+2028 and U+2029 (a data file can hold odd text)
// become one blank each, so no cell breaks its line or its columns. `cell`
// is UTF-8.
std::string TabSafeCell(std::string_view cell);

// One line of the file: the cells (UTF-8) made safe, separated by tabs,
// ending with "\n". The column names ("Time" first) make the first line.
std::string HistoryLine(const std::vector<std::string>& cells);

// "history-2026-12-13.tsv": the file of one calendar day.
std::string HistoryFileName(int year, int month, int day);

}  // namespace vantor
