// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The window as a player sees it, grabbed in its three looks: the start, a
// result, and the reshuffle banner; and a special text too long for its box.
// Set GUNNERY_UI_SCREENSHOTS to a directory to keep the pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "gunnery_ui/tests/gunnery_window_fixture.h"

namespace vantor::testing {
namespace {

class ScreenshotTest : public GunneryWindowFixture {
 protected:
  QImage Grab(const char* name) {
    const QImage image = Window().grab().toImage();
    const QString directory = qEnvironmentVariable("GUNNERY_UI_SCREENSHOTS");
    if (!directory.isEmpty()) {
      QDir().mkpath(directory);
      image.save(QDir(directory).filePath(QString::fromLatin1(name) + ".png"));
    }
    return image;
  }

  // How many pixels of `area` have exactly `colour`.
  static int Count(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (image.pixelColor(x, y) == colour) ++count;
      }
    }
    return count;
  }
};

TEST_F(ScreenshotTest, TheBannerIsRedWithYellowLettersOverTheResultFrame) {
  Open({{4, kReshuffleCard}});
  const QRect banner = Find<QLabel>("lblReshuffle")->geometry();
  const QImage start = Grab("start");
  EXPECT_EQ(Count(start, banner, QColor(128, 0, 0)), 0);

  Draw(kBB, kCA, kMedium, "21");
  const QImage result = Grab("after_draw");
  EXPECT_EQ(Count(result, banner, QColor(128, 0, 0)), 0);

  Click(Button("cmdDrawCard"));
  const QImage reshuffle = Grab("reshuffle");
  // Most of the banner is its background; its letters are drawn in the
  // text colour (anti-aliased edges aside).
  const int background = Count(reshuffle, banner, QColor(128, 0, 0));
  EXPECT_GT(background, banner.width() * banner.height() / 2);
  EXPECT_GT(Count(reshuffle, banner, QColor(192, 192, 0)), 100);
}

// A single line around the banner, in one colour on all four sides; not a
// sunken panel, which is darker above and to the left than below and to
// the right.
TEST_F(ScreenshotTest, TheBannerHasASingleLineBorder) {
  Open({{kReshuffleCard}});
  Draw(kBB, kCA, kMedium, "21");
  auto* banner = Find<QLabel>("lblReshuffle");
  ASSERT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->frameShape(), QFrame::Box);
  EXPECT_EQ(banner->frameShadow(), QFrame::Plain);
  EXPECT_EQ(banner->frameWidth(), 1);

  const QImage image = banner->grab().toImage();
  const auto at = [&](int x, int y) { return PixelAt(image, x, y); };
  const int right = banner->width() - 1;
  const int bottom = banner->height() - 1;
  const QColor line = at(0, bottom / 2);
  const QColor background(128, 0, 0);
  EXPECT_NE(line, background);
  EXPECT_EQ(at(right / 2, 0), line);
  EXPECT_EQ(at(right, bottom / 2), line);
  EXPECT_EQ(at(right / 2, bottom), line);
  EXPECT_EQ(at(1, bottom / 2), background);
  EXPECT_EQ(at(right / 2, 1), background);
  EXPECT_EQ(at(right - 1, bottom / 2), background);
  EXPECT_EQ(at(right / 2, bottom - 1), background);
}

// A special text longer than its box reads from its first character, the
// way it would if only its start had been written, and whole in the
// tooltip. The hull boxes box does the same.
TEST_F(ScreenshotTest, ALongSpecialTextReadsFromItsStart) {
  Open({{kLongTextCard}});
  Draw(kBB, kCA, kMedium, "16");
  QLineEdit* special = Box("txtSpecial");
  const QString text = QString::fromLatin1(kLongSpecialText);
  ASSERT_EQ(special->text(), text);
  const QFontMetrics metrics(special->font());
  ASSERT_GT(metrics.horizontalAdvance(text), special->width());
  EXPECT_EQ(special->toolTip(), text);
  EXPECT_EQ(Box("txtHullBoxes")->toolTip(), Box("txtHullBoxes")->text());

  // The first ten characters, drawn alone, look the same as the start of
  // the box.
  const QImage shown = special->grab().toImage();
  const QString start = text.left(10);
  special->setText(start);
  special->setCursorPosition(0);
  const QImage alone = special->grab().toImage();
  const qreal ratio = shown.devicePixelRatio();
  // The text starts a few pixels in, so this stops short of the eleventh
  // character.
  const int columns =
      static_cast<int>(metrics.horizontalAdvance(start) * ratio);
  const int border = static_cast<int>(3 * ratio);
  int ink = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < columns; ++x) {
      ASSERT_EQ(shown.pixel(x, y), alone.pixel(x, y)) << x << ", " << y;
      const bool inside =
          x >= border && y >= border && y < shown.height() - border;
      if (inside && qGray(shown.pixel(x, y)) < 128) ++ink;
    }
  }
  EXPECT_GT(ink, 20);  // the letters are there, not an empty box
  // The tooltip follows the box's text.
  EXPECT_EQ(special->toolTip(), start);
}

}  // namespace
}  // namespace vantor::testing
