// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/layout_table.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(LayoutTableTest, FifteenTwipsMakeOnePixel) {
  EXPECT_EQ(PixelsFromTwips(0), 0);
  EXPECT_EQ(PixelsFromTwips(15), 1);
  EXPECT_EQ(PixelsFromTwips(9015), 601);
  // The four numbers are left, top, width and height, each divided by 15, so 5415 gives a width of
  // 361, not a right edge.
  EXPECT_EQ(TwipsRect(120, 3060, 5415, 795), QRect(8, 204, 361, 53));
}

TEST(LayoutTableTest, ColourNumbersHoldRedInTheirLowByte) {
  EXPECT_EQ(ColourFromBgr(0x000080), QColor(0x80, 0, 0));
  // Green is the middle byte and blue the high one, so 0x00C0C0 has equal red and green and no
  // blue.
  EXPECT_EQ(ColourFromBgr(0x00C0C0), QColor(0xC0, 0xC0, 0));
  EXPECT_EQ(ColourFromBgr(0xFF0000), QColor(0, 0, 0xFF));
}

}  // namespace
}  // namespace vantor
