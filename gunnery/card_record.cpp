// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/card_record.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "gunnery/gunnery_thresholds.h"

namespace vantor {

// Keeps one card's rows and special text and answers lookups by row, target and range band. The
// constructor accepts only RowsFor(type_) rows, and the later lookups rely on that count. Each
// hull box lookup ends in Boxes, which goes through Row, so a single range check covers them.
CardRecord::CardRecord(ShipType type, std::vector<CardRow> rows,
                       std::string special_text)
    : type_(type),
      rows_(std::move(rows)),
      specialText_(std::move(special_text)) {
  // Compares the member through Rows(), since the rows parameter has already been moved from here.
  if (Rows() != RowsFor(type_)) {
    throw std::invalid_argument(std::string("a card of ship type ") +
                                Abbreviation(type_) + " has " +
                                std::to_string(RowsFor(type_)) + " rows, not " +
                                std::to_string(Rows()));
  }
}

const CardRow& CardRecord::Row(int row) const {
  CheckIndex(row, 1, Rows(), "card row");
  return rows_[row - 1];
}

std::span<const std::int16_t> CardRecord::Thresholds() const {
  return GunneryThresholds(type_);
}

std::int16_t CardRecord::Threshold(int row) const {
  // Called only for its range check: indexing a span with [] checks nothing.
  Row(row);
  return Thresholds()[row - 1];
}

// The member pointer picks the target's table: VsCA at row 2 reads rows_[1].vs_ca[Index(r)].
std::int16_t CardRecord::Boxes(CardRow::Bands CardRow::*table, int row,
                               RangeBand r) const {
  return (Row(row).*table)[Index(r)];
}

std::int16_t CardRecord::VsDD(int row, RangeBand r) const {
  return Boxes(&CardRow::vs_dd, row, r);
}

std::int16_t CardRecord::VsCL(int row, RangeBand r) const {
  return Boxes(&CardRow::vs_cl, row, r);
}

std::int16_t CardRecord::VsCA(int row, RangeBand r) const {
  return Boxes(&CardRow::vs_ca, row, r);
}

std::int16_t CardRecord::VsBB(int row, RangeBand r) const {
  return Boxes(&CardRow::vs_bb, row, r);
}

std::int16_t CardRecord::HullBoxes(ShipType target, int row,
                                   RangeBand r) const {
  // The target types run BB..DD, the tables on a card DD..BB.
  switch (target) {
    case ShipType::kBattleship:
      return VsBB(row, r);
    case ShipType::kHeavyCruiser:
      return VsCA(row, r);
    case ShipType::kLightCruiser:
      return VsCL(row, r);
    case ShipType::kDestroyer:
      return VsDD(row, r);
  }
  // Reached only by a value that is no enumerator, which then reads as a destroyer.
  return VsDD(row, r);
}

}  // namespace vantor
