// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Reading the programs' data files as text.
//
// Data files are hand-edited and copied between machines, so they may come
// from Windows. ReadTextFile and DecodeText accept LF, CRLF and lone CR line
// ends, drop a UTF-8 byte-order mark at the start, and return UTF-8 text with
// every line end turned into "\n": bytes that are valid UTF-8 stay as they
// are, any other file is decoded as Windows-1252.
//
// Errors name the file by its full path, in words a player can act on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace vantor {

// No data file of the game comes near this; anything larger is not one.
inline constexpr std::size_t kMaxDataFileBytes = 16 * 1024 * 1024;

// directory/name as an absolute path, the way error messages name a file
// (directory/name as given when the absolute path cannot be made), written
// with the platform's own separators: backslashes only on Windows.
std::string DataFilePath(const std::filesystem::path& directory,
                         const std::string& name);

// A piece of a data file as an error message shows it: in double quotes,
// cut after `longest` bytes (never inside a UTF-8 character) and marked
// "..." when it was longer, so a runaway line cannot swamp the message.
std::string QuotedExcerpt(std::string_view text, std::size_t longest);

// The decoded text of the file directory/name. Fails when the file is
// missing, is not a regular file, cannot be read, is larger than
// kMaxDataFileBytes, or holds NUL bytes (a binary file, not text).
Result<std::string> ReadTextFile(const std::filesystem::path& directory,
                                 const std::string& name);

// Decodes raw file bytes as described above (no size or NUL checks).
std::string DecodeText(std::string_view bytes);

// Whether bytes form valid UTF-8 (no overlongs, no surrogates, <= U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Delivers decoded text one line at a time, without its line break.
// A last line without a line break is still a line; text that ends with a
// line break has no extra empty line after it.
class LineReader {
 public:
  // text must already be decoded (only "\n" line ends).
  explicit LineReader(std::string text);

  // Opens directory/name with ReadTextFile.
  static Result<LineReader> Open(const std::filesystem::path& directory,
                                 const std::string& name);

  // Reads the next line into line; false at the end of the text (line is
  // then left as it was). An empty line is read as "" and returns true.
  bool ReadLine(std::string& line);

  bool AtEnd() const { return position_ >= text_.size(); }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace vantor
