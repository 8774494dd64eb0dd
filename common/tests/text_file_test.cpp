// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vantor {
namespace {

namespace fs = std::filesystem;

// Checks that raw file bytes become clean UTF-8 lines and that failures carry messages a player
// can use. The first tests feed byte strings straight to the decoder, the validator and the
// excerpt quoting, with DecodeText's output split here by a LineReader. The tests built on the
// fixture write real files into a scratch directory and read them back through ReadTextFile and
// LineReader::Open, so they also cover path building and the checks made before decoding. The
// expected error texts are partly matched word for word, so rewording a message means changing it
// here too.
std::vector<std::string> AllLines(std::string text) {
  LineReader reader(std::move(text));
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(DecodeTextTest, AcceptsEveryLineEnd) {
  // In "a\r\r\nb" the first CR becomes a line end by itself because no LF follows it; the second
  // takes the LF with it. That gives "a\n\nb", hence the empty middle line.
  struct {
    const char* bytes;
    Lines expected;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},        // last line without a line break
      {"a\n\nb", {"a", "", "b"}},    // an empty line is a line
      {"a\r\r\nb", {"a", "", "b"}},  // lone CR, then CRLF
      {"\n", {""}},
      {"", {}},
      {"  x  \r\n", {"  x  "}},  // blanks are kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(AllLines(DecodeText(c.bytes)), c.expected);
  }
}

TEST(DecodeTextTest, DropsTheByteOrderMarkOnlyAtTheStart) {
  EXPECT_EQ(DecodeText("\xEF\xBB\xBFReshuffle\r\n"), "Reshuffle\n");
  // Away from the start the same three bytes are an ordinary valid UTF-8 character and must
  // survive.
  EXPECT_EQ(DecodeText("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
}

TEST(DecodeTextTest, KeepsUtf8AndDecodesAnythingElseAsWindows1252) {
  EXPECT_EQ(DecodeText("Turn to port \xC2\xBB"), "Turn to port \xC2\xBB");
  // 0xE9 alone is not UTF-8: Windows-1252 e-acute. 0x80 is the euro sign,
  // 0x93/0x94 are curly quotes.
  EXPECT_EQ(DecodeText("Fum\xE9"
                       "e"),
            "Fum\xC3\xA9"
            "e");
  EXPECT_EQ(DecodeText("\x80\x93x\x94"),
            "\xE2\x82\xAC\xE2\x80\x9Cx\xE2\x80\x9D");
}

TEST(IsValidUtf8Test, RejectsMalformedSequences) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC"));
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x9A\xA2"));
  // The lead byte E2 promises two more bytes but only one follows.
  EXPECT_FALSE(IsValidUtf8("\xE2\x82"));          // cut short
  // C0 AF would decode to 0x2F, which fits in one byte, so the two-byte form is refused.
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  // A continuation byte cannot start a character.
  EXPECT_FALSE(IsValidUtf8("\x80"));
}

TEST(QuotedExcerptTest, CutsLongTextBetweenCharacters) {
  EXPECT_EQ(QuotedExcerpt("x3", 5), "\"x3\"");
  EXPECT_EQ(QuotedExcerpt("abcde", 5), "\"abcde\"");
  EXPECT_EQ(QuotedExcerpt("abcdef", 5), "\"abcde...\"");
  // "Fum\xC3\xA9e": a cut after 4 bytes would split the e-acute.
  EXPECT_EQ(QuotedExcerpt("Fum\xC3\xA9"
                          "e",
                          4),
            "\"Fum...\"");
  // Byte 5 is the plain "e", so the cut falls after the whole e-acute and nothing has to be backed
  // off.
  EXPECT_EQ(QuotedExcerpt("Fum\xC3\xA9"
                          "e",
                          5),
            "\"Fum\xC3\xA9...\"");
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    // Tests within one process share the name, which works because TearDown removes the directory
    // after each.
    dir_ = fs::temp_directory_path() /
           ("vantor_text_file_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end of
    // the statement, so the bytes are in the file before a test reads it.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  fs::path dir_;
};

TEST_F(TextFileTest, ReadsADecodedFile) {
  // The literal is split after the mark because a hex escape takes in all hex digits that follow,
  // and "1" is one. The lone E9 makes the rest invalid UTF-8, so this file takes the Windows-1252
  // route after losing its mark.
  Write("CAData.txt",
        "\xEF\xBB\xBF"
        "1,2\r\nFeu\xE9\r\n");
  const auto text = ReadTextFile(dir_, "CAData.txt");
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(text.value(), "1,2\nFeu\xC3\xA9\n");

  auto reader = LineReader::Open(dir_, "CAData.txt");
  ASSERT_TRUE(reader.ok());
  std::string line;
  ASSERT_TRUE(reader.value().ReadLine(line));
  EXPECT_EQ(line, "1,2");
  ASSERT_TRUE(reader.value().ReadLine(line));
  EXPECT_EQ(line, "Feu\xC3\xA9");
  EXPECT_FALSE(reader.value().ReadLine(line));
}

TEST_F(TextFileTest, ErrorsNameTheFullPath) {
  fs::create_directory(dir_ / "BBData.txt");
  // The length is given explicitly, since a string built from the bare literal would end at the
  // NUL and lose the byte under test.
  Write("binary.txt", std::string("12,\0\x01", 5));
  struct {
    const char* name;
    const char* says;
  } cases[] = {{"Missing.txt", "is missing"},
               {"BBData.txt", "is not a file"},
               {"binary.txt", "NUL bytes"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto text = ReadTextFile(dir_, c.name);
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().find((dir_ / c.name).string()), std::string::npos)
        << text.error();
    EXPECT_NE(text.error().find(c.says), std::string::npos) << text.error();
    EXPECT_FALSE(LineReader::Open(dir_, c.name).ok());
  }
}

// The programs get their directory from Qt, with forward slashes on every
// platform; the player reads it with the platform's own separators.
TEST_F(TextFileTest, NamesTheFileWithThePlatformsSeparators) {
  Write("x.txt", "1\n");
  const fs::path forward_slashes = dir_.generic_string();
  // The cast is needed where the separator is a wide character, as on Windows.
  const std::string native =
      fs::path(dir_).make_preferred().string() +
      static_cast<char>(fs::path::preferred_separator);
  const struct {
    const char* name;
    bool found;
  } cases[] = {{"x.txt", true}, {"Missing.txt", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataFilePath(forward_slashes, c.name), native + c.name);
    const auto text = ReadTextFile(forward_slashes, c.name);
    EXPECT_EQ(text.ok(), c.found);
    if (!text.ok()) {
      EXPECT_EQ(text.error(), native + c.name + " is missing.");
    }
  }
#ifdef _WIN32
  EXPECT_EQ(native.find('/'), std::string::npos) << native;
#endif
}

TEST_F(TextFileTest, RefusesAFileFarTooLargeToBeData) {
  // One byte over the limit is the smallest size that must be refused.
  Write("huge.txt", std::string(kMaxDataFileBytes + 1, '7'));
  const auto text = ReadTextFile(dir_, "huge.txt");
  ASSERT_FALSE(text.ok());
  EXPECT_NE(text.error().find("huge.txt"), std::string::npos);
}

TEST_F(TextFileTest, TheOversizeMessageGivesTheSizeInWholeMegabytes) {
  constexpr std::uintmax_t kMegabyte = 1024 * 1024;
  // Sizes round up: 16 MB plus one byte reads as 17, exactly 50 MB stays 50, and one byte more
  // reads as 51.
  const struct {
    std::uintmax_t bytes;
    const char* says;
  } cases[] = {
      {kMaxDataFileBytes + 1,
       " is 17 MB long; a data file is never larger than 16 MB."},
      {50 * kMegabyte,
       " is 50 MB long; a data file is never larger than 16 MB."},
      {50 * kMegabyte + 1,
       " is 51 MB long; a data file is never larger than 16 MB."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Only the size is read before the file is refused: a file of that
    // length with nothing written is enough.
    Write("long.txt", "");
    // Resizing needs an existing file, hence the empty write first. The added bytes read as zeros,
    // but the size check comes before the NUL check, so the size message is the one returned.
    fs::resize_file(dir_ / "long.txt", c.bytes);
    const auto text = ReadTextFile(dir_, "long.txt");
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error(), (dir_ / "long.txt").string() + c.says);
  }
}

TEST_F(TextFileTest, FindsARelativeDirectoryAsAFullPath) {
  Write("x.txt", "1\n");
  const fs::path old = fs::current_path();
  // The working directory belongs to the whole process, and relative paths are resolved when the
  // read is made. Both reads therefore happen before it is restored, and the assertions come
  // after, because a failed ASSERT returns at once and would leave it changed.
  fs::current_path(dir_.parent_path());
  const auto missing = ReadTextFile(dir_.filename(), "y.txt");
  const auto found = ReadTextFile(dir_.filename(), "x.txt");
  fs::current_path(old);
  ASSERT_FALSE(missing.ok());
  // Searching backwards from position 0 can match only at the start, so this tests that the
  // message begins with the full path.
  EXPECT_EQ(missing.error().rfind((dir_ / "y.txt").string(), 0), 0u)
      << missing.error();
  EXPECT_TRUE(found.ok());
}

}  // namespace
}  // namespace vantor
