// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The lit hex side as the player sees it in the results window, on the grey
// of the start and on every sector colour, at 100 % and 200 % scaling: it is
// yellow along its whole length, and both its edges stand off the
// background, however light the background is (sectors 4, 6 and 13 paint the
// hexagon yellow itself).
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "movement_ui/sector_colour.h"
#include "movement_ui/tests/movement_window_fixture.h"

namespace vantor::testing {
namespace {

// Relative luminance of an sRGB colour (WCAG 2).
double Luminance(const QColor& colour) {
  const auto linear = [](int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  double lighter = Luminance(a);
  double darker = Luminance(b);
  if (lighter < darker) std::swap(lighter, darker);
  return (lighter + 0.05) / (darker + 0.05);
}

// The contrast a shape that carries meaning needs against what lies next to
// it to be told apart (WCAG 2, non-text contrast).
constexpr double kReadable = 3.0;

bool IsLitYellow(const QColor& colour) {
  return colour.red() >= 230 && colour.green() >= 230 && colour.blue() <= 40;
}

// The sector typed ("" for none: the grey of the start) and the scaling.
using LitSideCase = std::tuple<const char*, int>;

class LitSideTest : public MovementWindowFixture,
                    public ::testing::WithParamInterface<LitSideCase> {
 protected:
  int Ratio() const { return std::get<1>(GetParam()); }

  QColor ExpectedBackground() const {
    const QString sector = QString::fromLatin1(std::get<0>(GetParam()));
    if (sector.isEmpty()) return HexView::kInitialBackground;
    return SectorColour(sector.toDouble()).value_or(Qt::magenta);
  }

  // The HexView as it draws itself in the window, at the case's scaling.
  QImage RenderHex() const {
    QImage image(Hex()->size() * Ratio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(Ratio());
    image.fill(Qt::magenta);
    Hex()->render(&image);
    return image;
  }

  // The device pixel at point p (in pixels of the HexView).
  QColor At(const QImage& image, QPointF p) const {
    return image.pixelColor(static_cast<int>(std::floor(p.x() * Ratio())),
                            static_cast<int>(std::floor(p.y() * Ratio())));
  }
};

TEST_P(LitSideTest, StandsOffTheBackgroundAlongItsWholeLength) {
  QTest::keyClicks(Box("txtSector"),
                   QString::fromLatin1(std::get<0>(GetParam())));
  const QColor background = ExpectedBackground();
  ASSERT_EQ(HexBackground(), background);

  const double step = 0.5 / Ratio();
  for (int side = 0; side < kHexSides; ++side) {
    SCOPED_TRACE(::testing::Message() << "side " << side);
    Hex()->HighlightHexSide(side);
    const QImage image = RenderHex();
    const QLineF line(HexSideLines()[side].line);
    const QPointF along = line.unitVector().p2() - line.p1();
    const QPointF across(-along.y(), along.x());
    // Far enough out to take in the whole lit band and a pixel beyond.
    const double reach = HexSideLines()[side].width / 2.0 +
                         HexView::kLitWidening / 2.0 + HexView::kLitEdge + 1;
    int samples = 0;
    for (double t = 0; t <= line.length(); t += step) {
      const QPointF centre = line.p1() + t * along;
      ASSERT_TRUE(IsLitYellow(At(image, centre)))
          << "at " << t << " of " << line.length();
      for (int flank : {-1, 1}) {
        double best = 0;
        for (double s = step; s <= reach; s += step) {
          best = std::max(best, Contrast(At(image, centre + flank * s * across),
                                         background));
        }
        ASSERT_GE(best, kReadable)
            << "flank " << flank << " at " << t << " of " << line.length();
      }
      ++samples;
    }
    EXPECT_GE(samples, static_cast<int>(line.length() * 2 * Ratio()));
  }
}

std::string CaseName(const ::testing::TestParamInfo<LitSideCase>& info) {
  const std::string sector = std::get<0>(info.param);
  return (sector.empty() ? std::string("Start") : "Sector" + sector) +
         "_Ratio" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    EverySectorColour, LitSideTest,
    ::testing::Combine(::testing::Values("", "1", "2", "3", "4", "5", "6", "7",
                                         "8", "9", "10", "11", "12", "13", "14",
                                         "15", "16", "17"),
                       ::testing::Values(1, 2)),
    CaseName);

}  // namespace
}  // namespace vantor::testing
