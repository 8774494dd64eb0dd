/*
 * Checks the conversion from twips to whole pixels, for single lengths and for a control's whole
 * rectangle.
 */
#include "ui_common/twips.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(TwipsTest, FifteenTwipsMakeOnePixel) {
  EXPECT_EQ(PixelsFromTwips(0), 0);
  EXPECT_EQ(PixelsFromTwips(15), 1);
  EXPECT_EQ(PixelsFromTwips(9015), 601);
  EXPECT_EQ(TwipsRect(120, 3060, 5415, 795), QRect(8, 204, 361, 53));
}

}  // namespace
}  // namespace vantor
