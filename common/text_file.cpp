// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/text_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <system_error>

namespace vantor {
namespace {

// Windows-1252 bytes 0x80..0x9F; the five unassigned ones map to the C1
// control of the same number, as Windows itself does.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) {
      out.push_back(byte);
    } else if (b < 0xA0) {
      AppendUtf8(out, kCp1252High[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

// The file opened for reading bytes; null when it cannot be opened. A C
// stream reads bytes and nothing else: no locale is set up or consulted,
// which keeps the read out of the programs' start-up time. On Windows the
// name is passed as UTF-16, so any folder name works.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

File OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
  return File(_wfopen(path.c_str(), L"rb"));
#else
  return File(std::fopen(path.c_str(), "rb"));
#endif
}

std::string NormaliseLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The runs between carriage returns are copied whole: a file written on
  // Linux has none, one from Windows one a line.
  std::size_t start = 0;
  for (std::size_t cr = text.find('\r'); cr != std::string_view::npos;
       cr = text.find('\r', start)) {
    out.append(text.substr(start, cr - start)).push_back('\n');
    start = cr + 1;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, smallest = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, smallest = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, smallest = 0x10000;
    } else {
      return false;
    }
    if (bytes.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string DecodeText(std::string_view bytes) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  if (IsValidUtf8(bytes)) return NormaliseLineEnds(bytes);
  return NormaliseLineEnds(FromWindows1252(bytes));
}

std::string DataFilePath(const std::filesystem::path& directory,
                         const std::string& name) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(directory / name, ec);
  if (ec) path = directory / name;
  // Qt hands the program's directory over with forward slashes; on Windows a
  // player reads paths with backslashes only (elsewhere this changes nothing).
  return path.make_preferred().string();
}

[[gnu::cold]]
std::string QuotedExcerpt(std::string_view text, std::size_t longest) {
  std::string quoted = "\"";
  if (text.size() <= longest) {
    quoted.append(text);
  } else {
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    quoted.append(text.substr(0, cut)).append("...");
  }
  return quoted.append("\"");
}

Result<std::string> ReadTextFile(const std::filesystem::path& directory,
                                 const std::string& name) {
  const std::filesystem::path path = DataFilePath(directory, name);
  const std::string shown = path.string();
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    return Result<std::string>::Fail(shown + " is missing.");
  }
  if (!std::filesystem::is_regular_file(status)) {
    return Result<std::string>::Fail(shown + " is not a file.");
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Result<std::string>::Fail(shown + " cannot be read.");
  if (size > kMaxDataFileBytes) {
    // Whole megabytes rounded up, as `ls -lh` shows sizes: a file just over
    // the limit must not read as being the limit.
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    return Result<std::string>::Fail(
        shown + " is " + std::to_string((size + kMegabyte - 1) / kMegabyte) +
        " MB long; a data file is never larger than " +
        std::to_string(kMaxDataFileBytes / kMegabyte) + " MB.");
  }
  const File file = OpenForReading(path);
  if (!file) return Result<std::string>::Fail(shown + " cannot be opened.");
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    return Result<std::string>::Fail(shown + " cannot be read.");
  }
  if (bytes.find('\0') != std::string::npos) {
    return Result<std::string>::Fail(
        shown + " holds NUL bytes; it is not a text file.");
  }
  return Result<std::string>::Ok(DecodeText(bytes));
}

LineReader::LineReader(std::string text) : text_(std::move(text)) {}

Result<LineReader> LineReader::Open(const std::filesystem::path& directory,
                                    const std::string& name) {
  Result<std::string> text = ReadTextFile(directory, name);
  if (!text) return Result<LineReader>::Fail(text.error());
  return Result<LineReader>::Ok(LineReader(std::move(text).value()));
}

bool LineReader::ReadLine(std::string& line) {
  if (AtEnd()) return false;
  const std::size_t end = text_.find('\n', position_);
  if (end == std::string::npos) {
    line.assign(text_, position_, std::string::npos);
    position_ = text_.size();
  } else {
    line.assign(text_, position_, end - position_);
    position_ = end + 1;
  }
  return true;
}

}  // namespace vantor
