// The window as a player sees it, grabbed in its three looks: the start, a
// result, and the reshuffle banner. Set GUNNERY_UI_SCREENSHOTS to a
// directory to keep the pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "gunnery_ui/tests/window_fixture.h"

namespace vantor::testing {
namespace {

class ScreenshotTest : public WindowTest {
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

  Draw(kBB, kCA, 1, "21");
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

}  // namespace
}  // namespace vantor::testing
