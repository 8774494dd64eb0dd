// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Reads the card blocks of one card file, one part of a card at a time.
//
// LoadCardData visits the four files card by card (first the numbers of a
// card in all four files, then its special text in all four), so the reader
// hands out a card's rows and its special text separately. The reader works
// on decoded text (only "\n" line ends); see gunnery/load_card_data.h for the
// layout of a file and the item rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "gunnery/card_record.h"
#include "gunnery/ship_type.h"

namespace vantor {

class CardFileReader {
 public:
  // path names the file in error messages.
  CardFileReader(ShipType type, std::string text, std::string path);

  // The RowsFor(type) rows of twelve numbers of card card_number.
  Result<std::vector<CardRow>> ReadRows(int card_number);

  // The line after the card's numbers, without its line break.
  Result<std::string> ReadSpecialText(int card_number);

 private:
  Result<std::int16_t> ReadItem(int card_number, int row);
  bool AtEnd() const { return position_ >= text_.size(); }
  void SkipBlanks();
  std::string Where(int card_number, int row) const;
  std::string OnLine() const;
  std::string LikelyCause(int card_number) const;

  ShipType type_;
  std::string text_;
  std::string path_;
  std::size_t position_ = 0;
  int line_ = 1;
  // Whether any item of the card being read has been found yet.
  bool inCard_ = false;
  // Whether the last number read took a comma with it rather than a line
  // break, so the rest of its line is still unread.
  bool commaAfterLastNumber_ = false;
  // A card whose special text was only the blank rest of the line holding
  // its last number (that line ended "...,4,"), and that line; 0 when the
  // card before the one being read had a special text line of its own.
  int blankSpecialCard_ = 0;
  int blankSpecialLine_ = 0;
};

}  // namespace vantor
