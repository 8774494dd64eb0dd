// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery/select_result_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "gunnery/gunnery_thresholds.h"
#include "gunnery/testing/card_file_fixture.h"

namespace vantor {
namespace {

using testing::kBB;
using testing::kCA;
using testing::kCL;
using testing::kDD;

// Where rows 2..N begin, as the rows of the game's table are written:
// row 1 is "below" the first of these, the last row "and above" the last.
struct RowStarts {
  ShipType type;
  // Ascending; starts[i] opens row i + 2, since row 1 has no start of its own. The six starts of
  // kBB therefore mean seven rows.
  std::vector<double> starts;
};

const RowStarts kRowStarts[] = {
    {kBB, {11, 16, 20, 26, 32, 38}},
    {kCA, {6, 8, 12, 15, 20}},
    {kCL, {3, 4, 6, 8, 12}},
    {kDD, {4, 6, 8, 12, 15, 20, 30, 45, 60}},
};

// The starts are written out here rather than taken from GunneryThresholds, so a wrong threshold
// fails as well as a wrong search.
TEST(SelectResultRow, EveryBoundaryOfEveryType) {
  for (const RowStarts& type : kRowStarts) {
    const auto thresholds = GunneryThresholds(type.type);
    for (std::size_t i = 0; i < type.starts.size(); ++i) {
      const int row = static_cast<int>(i) + 2;
      const double start = type.starts[i];
      SCOPED_TRACE(::testing::Message()
                   << "type " << type.type << ", row " << row);
      EXPECT_EQ(SelectResultRow(start, thresholds), row);
      // The largest double below a start still belongs to the row before: for kBB, 16 gives row 3
      // but the value just under it gives row 2.
      EXPECT_EQ(SelectResultRow(std::nextafter(start, 0.0), thresholds),
                row - 1);
      EXPECT_EQ(SelectResultRow(start - 0.5, thresholds), row - 1);
      EXPECT_EQ(SelectResultRow(start + 0.5, thresholds), row);
    }
    const int last = static_cast<int>(type.starts.size()) + 1;
    EXPECT_EQ(SelectResultRow(1e300, thresholds), last);
    EXPECT_EQ(SelectResultRow(thresholds[0], thresholds), 1);
  }
}

// Covers factors between starts and at or below zero: kDD 19.99 stays in row 6, which runs from 15
// up to 20, while zero, negative zero and -5 fall to row 1.
TEST(SelectResultRow, NamedCases) {
  struct {
    ShipType type;
    double gp;
    int row;
  } const cases[] = {
      {kBB, 11, 2},    {kBB, 38, 7},   {kCA, 20, 6},   {kCL, 12, 6},
      {kDD, 60, 10},   {kBB, 3, 1},    {kDD, 1.5, 1},  {kDD, 15, 6},
      {kDD, 19.99, 6}, {kCA, 7.99, 2}, {kCA, 8, 3},    {kBB, 11.5, 2},
      {kBB, 0, 1},     {kBB, -5, 1},   {kDD, -0.0, 1}, {kCL, 2.999, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << ", gp " << c.gp);
    EXPECT_EQ(SelectResultRow(c.gp, GunneryThresholds(c.type)), c.row);
  }
}

// Ordered comparisons with NaN are all false, so the row would depend on how a search is phrased;
// this fixes it at row 1.
TEST(SelectResultRow, NotANumberIsRowOne) {
  EXPECT_EQ(SelectResultRow(std::numeric_limits<double>::quiet_NaN(),
                            GunneryThresholds(kBB)),
            1);
}

}  // namespace
}  // namespace vantor
