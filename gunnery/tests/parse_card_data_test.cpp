// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Reading card files from text: where every number lands, the layouts a
// hand-edited file may have, special texts, and the errors.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "gunnery/load_card_data.h"
#include "gunnery/testing/card_file_fixture.h"

namespace vantor {
namespace {

using testing::CardFileLayout;
using testing::EncodedCardFile;
using testing::EncodedCardFiles;
using testing::kBB;
using testing::kCA;
using testing::kCL;
using testing::kDD;
using testing::kLong;
using testing::kMedium;
using testing::kShort;
using testing::MessagePaths;

// Works on text in memory. MessagePaths only supplies the names that error messages quote, such as
// /cards/BBData.txt.
Result<CardTable> Parse(const std::array<std::string, kShipTypes>& files) {
  return ParseCardData(files, MessagePaths());
}

// Type t's file replaced by text, the other three as encoded.
Result<CardTable> ParseWith(ShipType t, const std::string& text) {
  auto files = EncodedCardFiles();
  files[Index(t)] = text;
  return Parse(files);
}

// Insists that the text occurs exactly once, so a test can't damage the wrong place or nothing at
// all. Callers therefore include the neighbouring comma or line break: "BB card 1" alone would
// also match "BB card 10". A failed ASSERT leaves only this helper; the caller runs on, with the
// test already marked as failed.
void ReplaceOnce(std::string& text, const std::string& from,
                 const std::string& to) {
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// An encoded number spells out its own place: card times 1000, plus row times 100, target times 10
// and range band. 12901 is card 12, row 9, target 0 (DD), medium range. No two places in a file
// share a number, so a swapped row, target or band shows up as a wrong value.
TEST(ParseCardData, EveryNumberLandsInItsPlace) {
  const Result<CardTable> table =
      ParseCardData(EncodedCardFiles(), MessagePaths());
  ASSERT_TRUE(table) << table.error();
  for (ShipType t : kAllShipTypes) {
    for (int n = 1; n <= kCardsPerDeck; ++n) {
      const CardRecord& card = table.value().Card(n, t);
      // The row loop below runs to Rows(), so a count that is too small would skip rows without a
      // failure. It is fatal for that reason.
      ASSERT_EQ(card.Rows(), RowsFor(t));
      for (int row = 1; row <= card.Rows(); ++row) {
        for (RangeBand r : kAllRangeBands) {
          SCOPED_TRACE(::testing::Message() << "type " << t << " card " << n
                                            << " row " << row << " band " << r);
          // Within a row the targets run DD, CL, CA, BB, the reverse of the order in which the
          // four files are indexed.
          EXPECT_EQ(card.VsDD(row, r), testing::Encoded(n, row, 0, r));
          EXPECT_EQ(card.VsCL(row, r), testing::Encoded(n, row, 1, r));
          EXPECT_EQ(card.VsCA(row, r), testing::Encoded(n, row, 2, r));
          EXPECT_EQ(card.VsBB(row, r), testing::Encoded(n, row, 3, r));
        }
      }
      EXPECT_EQ(card.SpecialText(), testing::EncodedSpecialText(t, n));
    }
  }
}

// One way to lay out the same numbers: separator stands between numbers, line_end ends a line. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct LayoutCase {
  const char* name;
  std::string separator;
  std::string line_end;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
  // object's raw bytes.
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class ParseCardDataLayout : public ::testing::TestWithParam<LayoutCase> {};

// Writes all four files in the layout under test and expects the same table as from the default
// layout. Rows are counted by numbers, not by lines: with OneNumberPerLine a row spreads over
// twelve lines and must still read as one row. Only the special text depends on where a line ends.
TEST_P(ParseCardDataLayout, ReadsLikeTheNaturalLayout) {
  const CardTable expected = testing::EncodedCardTable();
  std::array<std::string, kShipTypes> files;
  for (ShipType t : kAllShipTypes) {
    CardFileLayout layout;
    layout.separator = GetParam().separator;
    layout.line_end = GetParam().line_end;
    files[Index(t)] = EncodedCardFile(t, layout);
  }
  const Result<CardTable> table = Parse(files);
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table.value(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ParseCardDataLayout,
    ::testing::Values(LayoutCase{"BlanksAroundCommas", " ,  ", "\n"},
                      LayoutCase{"TabsAroundCommas", "\t,\t", "\n"},
                      LayoutCase{"RunOfBlanks", "   ", "\n"},
                      LayoutCase{"Tab", "\t", "\n"},
                      LayoutCase{"OneNumberPerLine", "\n", "\n"},
                      LayoutCase{"CommaThenLineBreak", ",\n", "\n"},
                      LayoutCase{"Crlf", ",", "\r\n"},
                      LayoutCase{"Cr", ", ", "\r"}),
    [](const auto& info) { return std::string(info.param.name); });

// The texts cover blanks at either end, a comma, a tab, an empty line and a text that looks like a
// number. None may be trimmed, split or read as data, so "Reshuffle" and " Reshuffle" stay
// different texts.
TEST(ParseCardData, KeepsSpecialTextsExactly) {
  const std::map<int, std::string> texts = {
      {1, "Reshuffle"},       {2, " Reshuffle"}, {3, "reshuffle"},
      {4, "Reshuffle  "},     {5, ""},           {6, "  Fire  "},
      {7, "Fire, Speed -1"},  {8, "\tRudder\t"}, {9, "12"},
      {10, "Feuer \xC3\xBC"}, {30, " "}};
  std::array<CardFileLayout, kShipTypes> layouts;
  layouts[Index(kCA)].special_texts = texts;
  layouts[Index(kDD)].special_texts = texts;
  // With CRLF line ends the same texts must come back without a trailing carriage return.
  layouts[Index(kDD)].line_end = "\r\n";
  const CardTable table = testing::EncodedCardTable(layouts);
  for (const auto& [card, text] : texts) {
    SCOPED_TRACE(card);
    EXPECT_EQ(table.Card(card, kCA).SpecialText(), text);
    EXPECT_EQ(table.Card(card, kDD).SpecialText(), text);
  }
  // The next card still reads its numbers after an empty special text.
  EXPECT_EQ(table.Card(6, kCA).VsDD(1, kShort), testing::Encoded(6, 1, 0, 0));
}

// Reading stops once card 30's special text is complete. Each tail added here would be an error in
// the place of a number: "not" and "x" are no whole numbers, and ",,," would give empty items.
TEST(ParseCardData, NothingAfterTheLastCardIsRead) {
  auto files = EncodedCardFiles();
  files[0] += "not a card\n1,2,x\n\n";
  files[2] += ",,,";
  files[3].pop_back();  // the last special text without its line break
  const Result<CardTable> table = Parse(files);
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table.value(), testing::EncodedCardTable());
}

TEST(ParseCardData, SkipsBlanksAfterANumberAndBlankLinesBeforeOne) {
  auto files = EncodedCardFiles();
  // Trailing blanks, an empty line and a line of blanks between rows 1 and 2 of card 1 must not
  // count as items or as a row.
  ReplaceOnce(files[0], ",1132\n1200,", ",1132 \t\n\n  \n1200,");
  // After a card's last number the blanks belong to the number's line. Were they taken as the
  // special text, "BB card 1" would be read as the first number of card 2.
  ReplaceOnce(files[0], ",1732\nBB card 1\n", ",1732  \nBB card 1\n");
  const Result<CardTable> table = Parse(files);
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table.value(), testing::EncodedCardTable());
}

TEST(ParseCardData, DecodesByteOrderMarkAndWindowsText) {
  CardFileLayout layout;
  layout.line_end = "\r\n";
  layout.special_texts[1] = "Caf\xE9 hit";  // Windows-1252
  auto files = EncodedCardFiles();
  // The mark comes straight before the file's first number, so it has to be removed before that
  // number is read; the check of card 1, row 1 below would fail otherwise.
  files[Index(kCL)] = "\xEF\xBB\xBF" + EncodedCardFile(kCL, layout);
  const Result<CardTable> table = Parse(files);
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table.value().Card(1, kCL).VsDD(1, kShort),
            testing::Encoded(1, 1, 0, 0));
  // The single byte E9 is not valid UTF-8 here, so the text is taken as Windows-1252 and comes out
  // as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(table.value().Card(1, kCL).SpecialText(), "Caf\xC3\xA9 hit");
}

// Card 2, row 1 gets both ends of the accepted range, a plus sign and leading zeros. The first
// three numbers of the row are the DD target at short, medium and long range; the last is BB at
// long range.
TEST(ParseCardData, WholeNumberForms) {
  std::string text = EncodedCardFile(kBB);
  ReplaceOnce(text, "\n2100,2101,2102,", "\n-32768,+5,007,");
  ReplaceOnce(text, ",2132\n", ",32767\n");
  const Result<CardTable> table = ParseWith(kBB, text);
  ASSERT_TRUE(table) << table.error();
  const CardRecord& card = table.value().Card(2, kBB);
  EXPECT_EQ(card.VsDD(1, kShort), -32768);
  EXPECT_EQ(card.VsDD(1, kMedium), 5);
  EXPECT_EQ(card.VsDD(1, kLong), 7);
  EXPECT_EQ(card.VsBB(1, kLong), 32767);
}

// One damaged file and the complete message it must produce, path included. The damage works on
// the valid text of the given type in place, and the other three files stay valid.
struct ErrorCase {
  const char* name;
  ShipType type;
  // Applied to the encoded file of type.
  std::function<void(std::string&)> damage;
  std::string message;

  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ParseCardDataError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ParseCardDataError, NamesFileCardRowAndWhatWasFound) {
  std::string text = EncodedCardFile(GetParam().type);
  GetParam().damage(text);
  auto files = EncodedCardFiles();
  files[Index(GetParam().type)] = text;
  const Result<CardTable> table = ParseCardData(files, MessagePaths());
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error(), GetParam().message);
}

// Card 7, row 3 of a CA file (seven lines a card) is line 45.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParseCardDataError,
    ::testing::Values(
        ErrorCase{"Text", kCA,
                  [](std::string& s) { ReplaceOnce(s, "\n7300,", "\nx3,"); },
                  "/cards/CAData.txt: card 7, row 3: expected a whole "
                  "number, found \"x3\" on line 45"},
        ErrorCase{"Fraction", kCA,
                  [](std::string& s) { ReplaceOnce(s, ",7332\n", ",2.5\n"); },
                  "/cards/CAData.txt: card 7, row 3: expected a whole "
                  "number, found \"2.5\" on line 45"},
        ErrorCase{"PlusThenMinus", kBB,
                  [](std::string& s) { ReplaceOnce(s, ",1101,", ",+-5,"); },
                  "/cards/BBData.txt: card 1, row 1: expected a whole "
                  "number, found \"+-5\" on line 1"},
        ErrorCase{"SignAlone", kBB,
                  [](std::string& s) { ReplaceOnce(s, ",1101,", ",-,"); },
                  "/cards/BBData.txt: card 1, row 1: expected a whole "
                  "number, found \"-\" on line 1"},
        ErrorCase{"OtherDelimiter", kBB,
                  [](std::string& s) {
                    // A semicolon separates nothing, so the item runs on to the next comma and
                    // both numbers are quoted together.
                    ReplaceOnce(s, "1100,1101,1102,", "1100;1101,1102,");
                  },
                  "/cards/BBData.txt: card 1, row 1: expected a whole "
                  "number, found \"1100;1101\" on line 1"},
        ErrorCase{"EmptyItem", kCL,
                  [](std::string& s) { ReplaceOnce(s, ",30210,", ",,"); },
                  "/cards/CLData.txt: card 30, row 2: expected a whole "
                  "number, found an empty item on line 205"},
        ErrorCase{"LeadingComma", kCL,
                  [](std::string& s) { ReplaceOnce(s, "\n3100,", "\n,"); },
                  "/cards/CLData.txt: card 3, row 1: expected a whole "
                  "number, found an empty item on line 15"},
        ErrorCase{"AboveRange", kDD,
                  [](std::string& s) { ReplaceOnce(s, ",12901,", ",32768,"); },
                  "/cards/LightData.txt: card 12, row 9: expected a whole "
                  "number from -32768 to 32767, found \"32768\" on line 130"},
        ErrorCase{"BelowRange", kDD,
                  [](std::string& s) { ReplaceOnce(s, ",1101,", ",-32769,"); },
                  "/cards/LightData.txt: card 1, row 1: expected a whole "
                  "number from -32768 to 32767, found \"-32769\" on line 1"},
        ErrorCase{"FarBeyondRange", kBB,
                  [](std::string& s) {
                    // Far too many digits for a 64-bit integer. It must still be reported as out
                    // of range, with all its digits, and not wrap round to some accepted value.
                    ReplaceOnce(s, ",1101,", ",99999999999999999999999,");
                  },
                  "/cards/BBData.txt: card 1, row 1: expected a whole "
                  "number from -32768 to 32767, found "
                  "\"99999999999999999999999\" on line 1"},
        ErrorCase{"StrayLineAfterSpecialText", kBB,
                  [](std::string& s) {
                    ReplaceOnce(s, "BB card 1\n",
                                "Turret hit\nall four turrets were knocked "
                                "out at once by one lucky shell\n");
                  },
                  "/cards/BBData.txt: card 2, row 1: expected a whole "
                  "number, found \"all\" on line 9"},
        ErrorCase{"CommaAfterACardsLastNumber", kCA,
                  [](std::string& s) { ReplaceOnce(s, ",2632\n", ",2632,\n"); },
                  "/cards/CAData.txt: card 3, row 1: expected a whole "
                  "number, found \"CA\" on line 14 (line 13 ends with a "
                  "comma after the last number of card 2, so the special "
                  "text of card 2 came out empty and the line after it was "
                  "read as numbers)"},
        ErrorCase{
            "CommaAndBlanksAfterACardsLastNumber", kCA,
            [](std::string& s) { ReplaceOnce(s, ",2632\n", ",2632, \t\n"); },
            "/cards/CAData.txt: card 3, row 1: expected a whole "
            "number, found \"CA\" on line 14 (line 13 ends with a "
            "comma after the last number of card 2, so the special "
            "text of card 2 came out empty and the line after it was "
            "read as numbers)"},
        ErrorCase{"EmptySpecialTextOfItsOwn", kCA,
                  [](std::string& s) {
                    ReplaceOnce(s, "CA card 2\n", "\n");
                    ReplaceOnce(s, "\n3100,", "\nx,");
                  },
                  "/cards/CAData.txt: card 3, row 1: expected a whole "
                  "number, found \"x\" on line 15"},
        ErrorCase{"EndsAfterACard", kDD,
                  [](std::string& s) {
                    // Twelve whole cards end exactly between two cards, which gives "ends after
                    // card 12" and not a position inside a card.
                    CardFileLayout twelve;
                    twelve.cards = 12;
                    s = EncodedCardFile(kDD, twelve);
                  },
                  "/cards/LightData.txt ends after card 12; 30 cards are "
                  "needed"},
        ErrorCase{"EndsInsideACard", kCA,
                  [](std::string& s) { s.resize(s.find("\n13400,") + 10); },
                  "/cards/CAData.txt ends in card 13, row 4; 30 cards are "
                  "needed"},
        ErrorCase{"EndsBeforeTheLastSpecialText", kCL,
                  [](std::string& s) { ReplaceOnce(s, "CL card 30\n", ""); },
                  "/cards/CLData.txt ends before the special text of card "
                  "30; 30 cards are needed"},
        ErrorCase{"Empty", kBB, [](std::string& s) { s = " \n\n"; },
                  "/cards/BBData.txt holds no cards; 30 cards are needed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseCardData, CutsShortALongFoundText) {
  std::string text = EncodedCardFile(kBB);
  ReplaceOnce(text, "BB card 1\n",
              "x\n" + std::string(39, 'a') + "\xC3\xBC" + "tail\n");
  const Result<CardTable> table = ParseWith(kBB, text);
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error(),
            "/cards/BBData.txt: card 2, row 1: expected a whole number, "
            "found \"" +
                std::string(39, 'a') + "...\" on line 9");
}

TEST(ParseCardData, ReportsTheFirstFaultInVisitingOrder) {
  // Cards are read card by card across the four files, so a fault in an
  // earlier card of the destroyer file comes before a later one in BB's.
  auto files = EncodedCardFiles();
  ReplaceOnce(files[0], "\n5100,", "\nbad,");
  ReplaceOnce(files[3], "\n3100,", "\nworse,");
  const Result<CardTable> table = Parse(files);
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error(),
            "/cards/LightData.txt: card 3, row 1: expected a whole number, "
            "found \"worse\" on line 23");
}

}  // namespace
}  // namespace vantor
