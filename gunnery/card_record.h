// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// CardRecord: one gunnery card of one ship type.
//
// A card has RowsFor(type) rows, numbered from 1. Each row begins at a
// threshold of the gunnery factor and holds four result tables of hull boxes
// hit, one per target type, each with the three range bands. The thresholds
// are always GunneryThresholds(type). Every accessor checks its row and
// throws std::out_of_range on a wrong one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gunnery/ship_type.h"

namespace vantor {

// The hull boxes of one row, in the order a card file lists them:
// vs_dd, vs_cl, vs_ca, vs_bb, each at Short, Medium, Long.
struct CardRow {
  using Bands = std::array<std::int16_t, kRangeBands>;
  Bands vs_dd{}, vs_cl{}, vs_ca{}, vs_bb{};

  bool operator==(const CardRow&) const = default;
};

class CardRecord {
 public:
  // rows[0] is row 1. Throws std::invalid_argument unless rows holds exactly
  // RowsFor(type) rows.
  CardRecord(ShipType type, std::vector<CardRow> rows,
             std::string special_text);

  ShipType Type() const { return type_; }
  int Rows() const { return static_cast<int>(rows_.size()); }

  // The factor at which row begins (row 1..Rows()).
  std::int16_t Threshold(int row) const;
  // All thresholds; element 0 is row 1's.
  std::span<const std::int16_t> Thresholds() const;

  // Hull boxes against each target type at row 1..Rows() and band r.
  std::int16_t VsDD(int row, RangeBand r) const;
  std::int16_t VsCL(int row, RangeBand r) const;
  std::int16_t VsCA(int row, RangeBand r) const;
  std::int16_t VsBB(int row, RangeBand r) const;

  // Hull boxes against the target type: a battleship reads VsBB, a heavy
  // cruiser VsCA, a light cruiser VsCL, a destroyer VsDD.
  std::int16_t HullBoxes(ShipType target, int row, RangeBand r) const;

  // The special damage text exactly as the card file holds it; may be empty.
  const std::string& SpecialText() const { return specialText_; }

  bool operator==(const CardRecord&) const = default;

 private:
  const CardRow& Row(int row) const;
  std::int16_t Boxes(CardRow::Bands CardRow::*table, int row,
                     RangeBand r) const;

  ShipType type_;
  std::vector<CardRow> rows_;
  std::string specialText_;
};

}  // namespace vantor
