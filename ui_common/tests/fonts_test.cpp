// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The named fonts and their fallbacks.
#include "ui_common/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

namespace vantor {
namespace {

TEST(FontsTest, EveryNamedFontFallsBackToDejaVuSans) {
  const struct {
    const char* family;
    QStringList families;
  } cases[] = {
      {"Arial", {"Arial", "Liberation Sans", "DejaVu Sans"}},
      {"Arial Black", {"Arial Black", "Liberation Sans", "DejaVu Sans"}},
      {"Arial Narrow",
       {"Arial Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed",
        "DejaVu Sans"}},
      {"MS Sans Serif",
       {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
        "DejaVu Sans"}},
      {"Verdana", {"Verdana", "DejaVu Sans"}},
      {"Wingdings", {"Wingdings", "DejaVu Sans"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    EXPECT_EQ(FallbackFamilies(QString::fromLatin1(c.family)), c.families);
  }
}

TEST(FontsTest, NamedFontHasItsSizeAndStyle) {
  const QFont font =
      NamedFont(QStringLiteral("Verdana"), 14.25, {.bold = true, .italic = true});
  // One family, the first of the fallbacks this machine has, and the one
  // that draws.
  ASSERT_EQ(font.families().size(), 1);
  EXPECT_TRUE(FallbackFamilies(QStringLiteral("Verdana"))
                  .contains(font.families().constFirst()));
  EXPECT_EQ(QFontInfo(font).family(), font.families().constFirst());
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  const QFont plain = NamedFont(QStringLiteral("Arial"), 36);
  EXPECT_FALSE(plain.bold());
  EXPECT_FALSE(plain.italic());
}

TEST(FontsTest, TheBaseFontIsEightPointArialMetric) {
  const QFont base = BaseFont();
  EXPECT_TRUE(FallbackFamilies(QStringLiteral("Arial"))
                  .contains(QFontInfo(base).family()));
  EXPECT_DOUBLE_EQ(base.pointSizeF(), 8);
  // Without Arial, Linux draws it in Liberation Sans, which has Arial's
  // widths; the windows' captions were measured for those.
  if (!QFontDatabase::hasFamily(QStringLiteral("Arial"))) {
    EXPECT_EQ(QFontInfo(base).family(), "Liberation Sans");
  }
}

// The captions were fitted to the fonts' designed widths: each named font
// measures its text as wide as the same font without any hinting does, on
// every platform (FreeType's full hinting, Windows' default, rounds each
// glyph to whole pixels and widens a caption).
TEST(FontsTest, NamedFontsMeasureTheirDesignedWidths) {
  const struct {
    const char* family;
    qreal points;
    bool bold;
    const char* text;
  } cases[] = {
      {"Arial", 8, false, "Heavy Cruiser (CA)"},
      {"Arial", 8, false, "Special Damage"},
      {"MS Sans Serif", 18, true, "Shuffle"},
      {"Verdana", 14.25, true, "Get Result"},
      {"Arial Narrow", 72, true, "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QFont font =
        NamedFont(QString::fromLatin1(c.family), c.points, {.bold = c.bold});
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    EXPECT_EQ(QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(c.text)),
              QFontMetricsF(unhinted).horizontalAdvance(
                  QString::fromLatin1(c.text)));
  }
}

}  // namespace
}  // namespace vantor
