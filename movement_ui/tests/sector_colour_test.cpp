// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement_ui/sector_colour.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantor::testing {
namespace {

TEST(SectorColourTest, EachSectorHasItsColour) {
  const QColor green(0, 128, 0), white(255, 255, 255), yellow(255, 255, 0),
      teal(0, 192, 192), blue(0, 0, 192), light_blue(192, 192, 255),
      orange(255, 128, 0);
  // Entry 0 holds the colour of sector 1, hence the index sector - 1 in the loop: sector 17 reads
  // by_sector[16], light blue. The table and the loop's bound of 17 must change together.
  const QColor by_sector[] = {
      green,  white,  white, yellow, teal, yellow,     blue, light_blue, blue,
      orange, orange, teal,  yellow, teal, light_blue, blue, light_blue};
  for (int sector = 1; sector <= 17; ++sector) {
    SCOPED_TRACE(sector);
    EXPECT_EQ(SectorColour(sector), by_sector[sector - 1]);
  }
}

TEST(SectorColourTest, OtherValuesHaveNone) {
  // 16.9999 and 4.5 fail if a value is rounded or truncated to a whole sector before the check.
  // NaN, infinity and 1e300 have no int equivalent.
  for (const double v : {0.0, -1.0, 18.0, 4.5, 0.999, 16.9999, 17.000001, 1e300,
                         std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(SectorColour(v), std::nullopt);
  }
}

}  // namespace
}  // namespace vantor::testing
