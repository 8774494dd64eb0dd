// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The window's placement: defaults, round trip, stored texts that are not
// numbers, a window that would open off every screen, and no drift.
#include "gunnery_ui/placement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <array>
#include <clocale>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "common/testing/decimal_comma_locale.h"
#include "gunnery_ui/tests/gunnery_window_fixture.h"

#ifdef Q_OS_WIN
#include <QCoreApplication>

#include "gunnery_ui/tests/unwritable_registry_key.h"
#endif

namespace vantor::testing {
namespace {

// Checks how the window's outer rectangle is kept in QSettings as four texts in twips, 15 to the
// pixel. A window test usually calls Store, then Open, which places the window from the stored
// texts, then Close, which writes them back, and reads the result with StoredTexts. Texts are
// compared rather than numbers, because an untouched placement must come back exactly as it was
// written. The last two tests call the text conversion and the page fitting directly, without a
// window. The order of these keys is also the order of the values in Stored.
const std::array<QString, 4> kKeys = {"MainLeft", "MainTop", "MainWidth",
                                      "MainHeight"};

using Stored = std::array<QString, 4>;

void Store(const Stored& values) {
  // A default QSettings takes its place from the application's organisation and name, so this
  // writes where the window reads. Its destructor flushes the changes, at the latest when Store
  // returns.
  QSettings settings;
  settings.beginGroup("Settings");
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    settings.setValue(kKeys[i], values[i]);
  }
}

// The four stored texts; "<absent>" for a missing key.
Stored StoredTexts() {
  QSettings settings;
  settings.beginGroup("Settings");
  Stored values;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    // The default is a marker and not an empty text, so a missing key can be told from a key that
    // holds "".
    values[i] = settings.value(kKeys[i], "<absent>").toString();
  }
  return values;
}

std::string Show(const Stored& values) {
  std::string text;
  for (const QString& value : values) text += value.toStdString() + " ";
  return text;
}

using PlacementTest = GunneryWindowFixture;

TEST_F(PlacementTest, FirstRunOpensAtTheDefaultsAndStoresThem) {
  GunneryWindow& window = Open();
  // 1000 twips is 66.7 pixels, 6500 twips 433.3.
  EXPECT_EQ(window.frameGeometry(), QRect(67, 67, 433, 433));
  Close();
  // The stored texts are the exact defaults, not the pixels turned back: 67 pixels would give 67 *
  // 15 = 1005 instead of 1000.
  EXPECT_EQ(StoredTexts(), (Stored{"1000", "1000", "6500", "6500"}))
      << Show(StoredTexts());
}

// At 15 twips to the pixel, 1500, 3000, 6000 and 4500 are 100, 200, 400 and 300 pixels. Moving to
// (120, 140) must store 1800 and 2100 and leave the size texts alone.
TEST_F(PlacementTest, StoredPlacementRoundTrips) {
  Store({"1500", "3000", "6000", "4500"});
  GunneryWindow& window = Open();
  EXPECT_EQ(window.frameGeometry(), QRect(100, 200, 400, 300));
  window.move(120, 140);
  Close();
  EXPECT_EQ(StoredTexts(), (Stored{"1800", "2100", "6000", "4500"}))
      << Show(StoredTexts());
}

TEST_F(PlacementTest, TheWindowCannotBeResizedByThePlayer) {
  GunneryWindow& window = Open();
  // Equal minimum and maximum sizes are what pin the window; the flags below only decide which
  // title bar buttons it asks for.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
}

// Each bad text is tried in each key while the other three stay good, so one bad value must not
// throw away the rest. 1E39 fits a double but is too large for a float; 1E999 is too large for
// both.
TEST_F(PlacementTest, AStoredTextThatIsNoNumberTakesItsDefault) {
  const char* const bad_texts[] = {"abc", "",    "12x",  "1,5",
                                   "inf", "nan", "1E39", "1E999"};
  const QRect stored(100, 200, 400, 300);
  const std::array<int, 4> defaults = {67, 67, 433, 433};
  for (std::size_t key = 0; key < kKeys.size(); ++key) {
    for (const char* bad : bad_texts) {
      SCOPED_TRACE(kKeys[key].toStdString() + " = '" + bad + "'");
      Stored values = {"1500", "3000", "6000", "4500"};
      values[key] = QString::fromLatin1(bad);
      // Rewrites all four keys, so nothing from the round before is left.
      Store(values);
      std::array<int, 4> expected = {stored.x(), stored.y(), stored.width(),
                                     stored.height()};
      expected[key] = defaults[key];
      const QRect outer = Open().frameGeometry();
      EXPECT_EQ(outer,
                QRect(expected[0], expected[1], expected[2], expected[3]));
    }
  }
}

TEST_F(PlacementTest, AWindowOffEveryScreenOpensCentred) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    Stored stored;
    bool centred;
  } cases[] = {
      {{"150000", "1500", "6000", "4500"}, true},
      {{"1500", "-150000", "6000", "4500"}, true},
      {{"-6000", "1500", "6000", "4500"}, true},   // right edge at -1
      {{"-5985", "1500", "6000", "4500"}, false},  // one pixel shows
      {{"1.5E5", "1.5E5", "6000", "4500"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.stored));
    Store(c.stored);
    GunneryWindow& window = Open();
    EXPECT_EQ(window.frameGeometry().size(), QSize(400, 300));
    if (c.centred) {
      EXPECT_EQ(window.frameGeometry().center(), screen.center());
    } else {
      // Partly on a screen: moved onto it, no further than needed.
      EXPECT_EQ(window.frameGeometry().x(), screen.left());
      EXPECT_EQ(window.frameGeometry().y(), 100);
    }
    // What is stored is where the window really stood.
    Close();
    const QPoint top_left = window.frameGeometry().topLeft();
    EXPECT_EQ(StoredTexts()[0], QString::number(top_left.x() * 15));
    EXPECT_EQ(StoredTexts()[1], QString::number(top_left.y() * 15));
  }
}

// A window stored at the edge of a larger screen would show a corner
// only: it opens wholly on the screen, moved as little as needed.
TEST_F(PlacementTest, AWindowPartlyOffTheScreenIsMovedWhollyOnIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const auto twips = [](int pixels) { return QString::number(pixels * 15); };
  const struct {
    const char* what;
    QPoint stored;    // the outer frame's top left, in pixels
    QPoint expected;  // where it opens
  } cases[] = {
      {"past the bottom right corner",
       {screen.right() - 119, screen.bottom() - 59},
       {screen.right() - 399, screen.bottom() - 299}},
      {"past the right edge only",
       {screen.right() - 200, screen.top() + 40},
       {screen.right() - 399, screen.top() + 40}},
      {"above the top edge", {screen.left() + 30, screen.top() - 250},
       {screen.left() + 30, screen.top()}},
      {"wholly on it: where it was", {screen.left() + 30, screen.top() + 20},
       {screen.left() + 30, screen.top() + 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Store({twips(c.stored.x()), twips(c.stored.y()), "6000", "4500"});
    GunneryWindow& window = Open();
    EXPECT_EQ(window.frameGeometry(), QRect(c.expected, QSize(400, 300)));
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    Close();
  }
}

TEST_F(PlacementTest, ASizeThatCouldNeverServeIsMended) {
  const QSize screen =
      QGuiApplication::primaryScreen()->availableGeometry().size();
  const QSize designed(379, 265);  // the client area, 5685 x 3975 twips
  // Outer sizes: kDesigned is the designed client area in its frame.
  constexpr int kDesigned = -1, kScreen = -2;
  // 1500 twips is 100 pixels, less than the designed width of 379, and 3000 is 200, less than the
  // designed height of 265, so both take the designed size. 400000 is over 26000 pixels and is cut
  // to the screen. A side that is fine keeps its own size.
  const struct {
    const char* width;
    const char* height;
    int outer_width, outer_height;
  } cases[] = {
      {"0", "-5", kDesigned, kDesigned}, {"1500", "6500", kDesigned, 433},
      {"6500", "3000", 433, kDesigned},  {"400000", "6500", kScreen, 433},
      {"6500", "400000", 433, kScreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    Store({"1500", "1500", QString::fromLatin1(c.width),
           QString::fromLatin1(c.height)});
    GunneryWindow& window = Open();
    // The frame's thickness depends on the platform, so it is measured on the open window and
    // added to the designed client area.
    const QSize frame = window.frameGeometry().size() - window.size();
    const auto outer = [&](int wanted, int designed_client, int screen_size) {
      return wanted == kDesigned ? designed_client
             : wanted == kScreen ? screen_size
                                 : wanted;
    };
    const QSize expected(
        outer(c.outer_width, designed.width() + frame.width(), screen.width()),
        outer(c.outer_height, designed.height() + frame.height(),
              screen.height()));
    EXPECT_EQ(window.frameGeometry().size(), expected);
    Close();
    // Stored as it opened, so the next run needs no mending.
    EXPECT_EQ(StoredTexts()[2], QString::number(expected.width() * 15));
    // When one side is mended, the good side is also stored as whole pixels: 6500 comes back as
    // 433 * 15 = 6495.
    EXPECT_EQ(StoredTexts()[3], QString::number(expected.height() * 15));
  }
}

// The second case would drift if the texts were rebuilt from pixels: 1234.5 twips is 82.3 pixels,
// and 82 * 15 is 1230. An unmoved window must therefore keep its original texts, however often it
// is opened.
TEST_F(PlacementTest, OpeningAndClosingFiveTimesChangesNothing) {
  const Stored cases[] = {
      {"1000", "1000", "6500", "6500"},
      {"1234.5", "-7.25", "6000.7", "5003"},
  };
  for (const Stored& stored : cases) {
    SCOPED_TRACE(Show(stored));
    Store(stored);
    for (int run = 0; run < 5; ++run) {
      Open();
      Close();
    }
    EXPECT_EQ(StoredTexts(), stored) << Show(StoredTexts());
  }
}

TEST_F(PlacementTest, ValuesAreWrittenWithAPointInAnyLocale) {
  // With a null pointer setlocale() only reports the current locale. The text is copied because a
  // later call may overwrite the buffer it points to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!UseDecimalCommaLocale()) {
    GTEST_SKIP() << "no decimal-comma locale (" << kDecimalCommaLocales
                 << ") is available";
  }
  // Qt keeps a default locale apart from the C library's, so both are switched to a decimal comma.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Store({"1234.5", "-7.25", "6000.7", "5003"});
  Open();
  Close();
  const Stored stored = StoredTexts();
  // The result has already been read, so both locales go back before the check, and later tests do
  // not run with a decimal comma.
  QLocale::setDefault(QLocale::c());
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(stored, (Stored{"1234.5", "-7.25", "6000.7", "5003"}))
      << Show(stored);
}

TEST_F(PlacementTest, ClosingWhileMinimisedStoresNothing) {
  Store({"1500", "3000", "6000", "4500"});
  GunneryWindow& window = Open();
  // Without this move, a store on closing could write the same texts and go unnoticed; a stored
  // move would show 4500 for left and top.
  window.move(300, 300);
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());
  Close();
  EXPECT_EQ(StoredTexts(), (Stored{"1500", "3000", "6000", "4500"}))
      << Show(StoredTexts());
}

#ifdef Q_OS_WIN
// On Windows the placement lives in the registry: a key that denies every
// write loses the placement, but opening and closing the window go on as
// usual.
TEST_F(PlacementTest, AnUnwritableSettingsKeyDoesNotStopClosing) {
  // Must stay alive to the end of the test: the key has to refuse writes while the window closes
  // and for the last check as well.
  const UnwritableRegistryKey key(
      (QStringLiteral("Software\\Vantor\\") +
       QCoreApplication::applicationName())
          .toStdWString());
  if (!key.RefusesWrites()) {
    GTEST_SKIP() << "this system does not enforce a registry key's access "
                    "list (Wine does not), so no key can be made unwritable";
  }
  GunneryWindow& window = Open();
  EXPECT_EQ(window.frameGeometry(), QRect(67, 67, 433, 433));
  window.move(150, 150);
  Close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(StoredTexts(), (Stored{"<absent>", "<absent>", "<absent>",
                                   "<absent>"}))
      << Show(StoredTexts());
  QSettings settings;
  settings.setValue("Settings/MainLeft", "1000");
  // Shows that the key was still refusing writes at the end, so the missing texts above come from
  // the refusal.
  EXPECT_EQ(settings.status(), QSettings::AccessError);
}
#else
// A settings file that cannot be written (here a directory stands in its
// place, which stops root as well as a player) loses the placement, but
// opening and closing the window go on as usual.
TEST_F(PlacementTest, AnUnwritableSettingsFileDoesNotStopClosing) {
  const QString path = QSettings().fileName();
  // A directory cannot be made where a file stands, so an existing settings file goes first. If
  // there is none the call just fails, which does no harm.
  QFile::remove(path);
  ASSERT_TRUE(QDir().mkpath(path));
  GunneryWindow& window = Open();
  EXPECT_EQ(window.frameGeometry(), QRect(67, 67, 433, 433));
  window.move(150, 150);
  Close();
  EXPECT_FALSE(window.isVisible());
  QSettings settings;
  // Makes QSettings try the file now, so that status() reports the error.
  settings.sync();
  EXPECT_EQ(settings.status(), QSettings::AccessError);
  // Clears the way for a real settings file in the tests that follow.
  EXPECT_TRUE(QDir(path).removeRecursively());
}
#endif

// The stored text is the shortest that reads back as the same twips value
// (its cases: common/tests/number_text_test.cpp), and reading it back is
// strict.
TEST(PlacementTextTest, TwipsAreWrittenShortestAndReadStrictly) {
  for (float twips : {1000.f, 6502.5f, -15.f, 1e20f, 1.5e-7f, 0.f}) {
    const QString text = TwipsText(twips);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(text.toStdString(), ShortestNumberText(twips));
    // Exact equality is meant: the text must give back the same float, from 1e20 down to 1.5e-7.
    EXPECT_EQ(TwipsFromText(text), twips);
  }
  // Spaces around a number are allowed, and D works as an exponent letter like E, so "1D3" is
  // 1000. Text after the number, an empty text, "inf" and 3.5E38, just above the largest float,
  // give no value.
  const struct {
    const char* text;
    std::optional<float> twips;
  } read[] = {{" 1500 ", 1500.f}, {"1.5E3", 1500.f}, {"1D3", 1000.f},
              {"1500x", {}},      {"", {}},          {"inf", {}},
              {"3.5E38", {}}};
  for (const auto& c : read) {
    EXPECT_EQ(TwipsFromText(QString::fromLatin1(c.text)), c.twips) << c.text;
  }
}

// The page covers x from 0 to 775 and y from 52 to 507. A window at y 100 that is 433 high would
// end at 533, so it is centred at x = (775 - 433) / 2 = 171 and y = 52 + (455 - 433) / 2 = 63. One
// 600 high cannot fit, so its top stays at 52. The size is never changed in these cases.
TEST(PlacementOnAPageTest, TheWindowOpensWhollyOnThePage) {
  const QRect page(0, 52, 775, 455);
  const struct {
    const char* what;
    QRect opening;
    QRect expected;
  } cases[] = {
      {"inside: where it was", QRect(10, 60, 433, 300), QRect(10, 60, 433, 300)},
      {"partly below: centred", QRect(67, 100, 433, 433),
       QRect(171, 63, 433, 433)},
      {"off to the left: centred", QRect(-500, 100, 433, 433),
       QRect(171, 63, 433, 433)},
      {"taller than the page: top left on it", QRect(67, 67, 433, 600),
       QRect(171, 52, 433, 600)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WhollyInside(c.opening, page), c.expected);
  }
}

}  // namespace
}  // namespace vantor::testing
