// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The hexagon as drawn: its sides' colours, line widths, smooth slanted
// sides and crisp upright ones at 100 % and 200 % screen scaling.

#include "movement_ui/hex_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace vantor::testing {
namespace {

class HexViewTest : public ::testing::TestWithParam<int> {
 protected:
  HexViewTest() { hex_.resize(113, 108); }

  // The hexagon drawn at the parameter's scaling (1 or 2 device pixels to
  // a pixel).
  QImage Render() {
    const int ratio = GetParam();
    QImage image(hex_.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    hex_.render(&image);
    return image;
  }

  // The colour at pixel (x, y), at the middle of its device pixels.
  QColor At(const QImage& image, int x, int y) const {
    const int ratio = GetParam();
    return image.pixelColor(x * ratio + ratio / 2, y * ratio + ratio / 2);
  }

  HexView hex_;
};

// Anti-aliased: the sides' edges blend into the background, and every
// pixel is the background, black, yellow or a blend of them, nothing else.
TEST_P(HexViewTest, DrawsSmoothBlendsOfBackgroundBlackAndYellowOnly) {
  const QColor background(0, 192, 192);
  hex_.SetBackground(background);
  hex_.HighlightHexSide(3);
  const QImage image = Render();
  int blends = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // c = a * background + t * yellow (+ the rest black): red gives t,
      // blue gives a, and green must agree with both.
      const double t = c.red() / 255.0;
      const double a = c.blue() / 192.0;
      ASSERT_NEAR(c.green(), 192 * a + 255 * t, 3) << x << ", " << y;
      ASSERT_LE(a + t, 1.02) << x << ", " << y;
      const QRgb rgb = c.rgb();
      if (rgb != background.rgb() && rgb != qRgb(0, 0, 0) &&
          rgb != qRgb(255, 255, 0)) {
        ++blends;
      }
    }
  }
  // The slanted sides' edges, at least a pixel along each of their lengths.
  EXPECT_GT(blends, 4 * 40 * GetParam());
}

TEST_P(HexViewTest, LightsTheChosenSideOnly) {
  for (int lit = -1; lit <= kHexSides; ++lit) {
    SCOPED_TRACE(lit);
    hex_.HighlightHexSide(lit);
    const QImage image = Render();
    EXPECT_EQ(At(image, 52, 52), HexView::kInitialBackground);
    for (int side = 0; side < kHexSides; ++side) {
      SCOPED_TRACE(side);
      const QLine line = HexSideLines()[side].line;
      const QPoint middle = (line.p1() + line.p2()) / 2;
      EXPECT_EQ(At(image, middle.x(), middle.y()),
                side == lit ? HexView::kLitSide : HexView::kUnlitSide);
    }
  }
}

TEST_P(HexViewTest, UprightSidesAreSixPixelsWide) {
  const QImage image = Render();
  int dark = 0;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixelColor(x, 52 * GetParam()) == HexView::kUnlitSide) ++dark;
  }
  EXPECT_EQ(dark, 2 * 6 * GetParam());
}

TEST_P(HexViewTest, LitSideEndsSquareOverItsNeighbours) {
  // Side 2 ends at (92, 32), where side 1 meets it; its square end reaches
  // three pixels further up, into side 1.
  hex_.HighlightHexSide(2);
  const QImage image = Render();
  EXPECT_EQ(At(image, 92, 30), HexView::kLitSide);
  EXPECT_EQ(At(image, 92, 74), HexView::kLitSide);
}

INSTANTIATE_TEST_SUITE_P(Scaling, HexViewTest, ::testing::Values(1, 2),
                         [](const auto& info) {
                           return "Ratio" + std::to_string(info.param);
                         });

TEST(HexSideTest, DescribesTheLitSide) {
  HexView hex;
  const char* const expected[] = {
      "Hex side 0, upper left",  "Hex side 1, upper right", "Hex side 2, right",
      "Hex side 3, lower right", "Hex side 4, lower left",  "Hex side 5, left"};
  for (int side = 0; side < kHexSides; ++side) {
    hex.HighlightHexSide(side);
    EXPECT_EQ(hex.accessibleDescription(), expected[side]);
  }
  hex.HighlightHexSide(6);
  EXPECT_EQ(hex.accessibleDescription(), "No hex side lit");
}

}  // namespace
}  // namespace vantor::testing
