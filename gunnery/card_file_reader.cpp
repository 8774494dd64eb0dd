// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/card_file_reader.h"

#include <charconv>
#include <utility>

#include "common/text_file.h"

namespace vantor {
namespace {

constexpr std::size_t kShownTextLength = 40;
constexpr char kCardsNeeded[] = "; 30 cards are needed";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool EndsItem(char c) { return IsBlank(c) || c == ',' || c == '\n'; }

// The found text as a message shows it; a whole stray line taken for a
// number is cut short.
std::string Quoted(std::string_view text) {
  return QuotedExcerpt(text, kShownTextLength);
}

enum class WholeNumber { kOk, kNotWhole, kOutOfRange };

// A whole number is an optional sign and at least one digit, nothing else.
WholeNumber ParseWholeNumber(std::string_view token, std::int16_t& value) {
  // from_chars takes a minus sign but no plus, and stops at the first
  // character that is not a digit: the number is whole when it read all.
  if (token.starts_with('+')) {
    token.remove_prefix(1);
    if (token.starts_with('-')) return WholeNumber::kNotWhole;
  }
  const char* const end = token.data() + token.size();
  const auto [stop, error] = std::from_chars(token.data(), end, value);
  if (error == std::errc::invalid_argument || stop != end) {
    return WholeNumber::kNotWhole;
  }
  if (error == std::errc::result_out_of_range) return WholeNumber::kOutOfRange;
  return WholeNumber::kOk;
}

}  // namespace

CardFileReader::CardFileReader(ShipType type, std::string text,
                               std::string path)
    : type_(type), text_(std::move(text)), path_(std::move(path)) {}

void CardFileReader::SkipBlanks() {
  while (!AtEnd() && IsBlank(text_[position_])) ++position_;
}

[[gnu::cold]]
std::string CardFileReader::Where(int card_number, int row) const {
  return path_ + ": card " + std::to_string(card_number) + ", row " +
         std::to_string(row) + ": ";
}

std::string CardFileReader::OnLine() const {
  return " on line " + std::to_string(line_);
}

// A hand-edited row that ends with a comma after the card's last number
// leaves the special text as the blank rest of that row, and the real
// special text line is then read as the next card's first number. The fault
// shows only there, so say where it most likely began.
[[gnu::cold]]
std::string CardFileReader::LikelyCause(int card_number) const {
  if (blankSpecialCard_ == 0 || blankSpecialCard_ != card_number - 1) {
    return "";
  }
  const std::string card = std::to_string(blankSpecialCard_);
  return " (line " + std::to_string(blankSpecialLine_) +
         " ends with a comma after the last number of card " + card +
         ", so the special text of card " + card +
         " came out empty and the line after it was read as numbers)";
}

Result<std::int16_t> CardFileReader::ReadItem(int card_number, int row) {
  using ItemResult = Result<std::int16_t>;
  // Blank lines before a number are no item of their own.
  while (!AtEnd() && (IsBlank(text_[position_]) || text_[position_] == '\n')) {
    if (text_[position_] == '\n') ++line_;
    ++position_;
  }
  if (AtEnd()) {
    if (inCard_) {
      return ItemResult::Fail(path_ + " ends in card " +
                              std::to_string(card_number) + ", row " +
                              std::to_string(row) + kCardsNeeded);
    }
    if (card_number == 1) {
      return ItemResult::Fail(path_ + " holds no cards" + kCardsNeeded);
    }
    return ItemResult::Fail(path_ + " ends after card " +
                            std::to_string(card_number - 1) + kCardsNeeded);
  }
  inCard_ = true;
  if (text_[position_] == ',') {
    return ItemResult::Fail(Where(card_number, row) +
                            "expected a whole number, found an empty item" +
                            OnLine() + LikelyCause(card_number));
  }

  const std::size_t start = position_;
  while (!AtEnd() && !EndsItem(text_[position_])) ++position_;
  const std::string_view token =
      std::string_view(text_).substr(start, position_ - start);
  std::int16_t value = 0;
  switch (ParseWholeNumber(token, value)) {
    case WholeNumber::kNotWhole:
      return ItemResult::Fail(
          Where(card_number, row) + "expected a whole number, found " +
          Quoted(token) + OnLine() + LikelyCause(card_number));
    case WholeNumber::kOutOfRange:
      return ItemResult::Fail(
          Where(card_number, row) +
          "expected a whole number from -32768 to 32767, found " +
          Quoted(token) + OnLine() + LikelyCause(card_number));
    case WholeNumber::kOk:
      break;
  }

  // The comma or line break after a number goes with it; a blank that is
  // followed by another number on the same line separates on its own.
  SkipBlanks();
  commaAfterLastNumber_ = !AtEnd() && text_[position_] == ',';
  if (!AtEnd() && (text_[position_] == ',' || text_[position_] == '\n')) {
    if (text_[position_] == '\n') ++line_;
    ++position_;
  }
  return ItemResult::Ok(value);
}

Result<std::vector<CardRow>> CardFileReader::ReadRows(int card_number) {
  using RowsResult = Result<std::vector<CardRow>>;
  std::vector<CardRow> rows(RowsFor(type_));
  inCard_ = false;
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    CardRow& target = rows[row - 1];
    for (CardRow::Bands* bands :
         {&target.vs_dd, &target.vs_cl, &target.vs_ca, &target.vs_bb}) {
      for (std::int16_t& boxes : *bands) {
        Result<std::int16_t> item = ReadItem(card_number, row);
        if (!item) return RowsResult::Fail(item.error());
        boxes = item.value();
      }
    }
  }
  blankSpecialCard_ = 0;
  return RowsResult::Ok(std::move(rows));
}

Result<std::string> CardFileReader::ReadSpecialText(int card_number) {
  if (AtEnd()) {
    return Result<std::string>::Fail(
        path_ + " ends before the special text of card " +
        std::to_string(card_number) + kCardsNeeded);
  }
  const std::size_t end = text_.find('\n', position_);
  std::string line = text_.substr(position_, end - position_);
  if (commaAfterLastNumber_ &&
      line.find_first_not_of(" \t") == std::string::npos) {
    blankSpecialCard_ = card_number;
    blankSpecialLine_ = line_;
  }
  position_ = end == std::string::npos ? text_.size() : end + 1;
  ++line_;
  return Result<std::string>::Ok(std::move(line));
}

}  // namespace vantor
