// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/fonts.h"

#include <array>

namespace vantor {
namespace {

constexpr char kLastResort[] = "DejaVu Sans";

struct Fallbacks {
  const char* family;
  QStringList stand_ins;
};

}  // namespace

QStringList FallbackFamilies(const QString& family) {
  static const std::array<Fallbacks, 5> kFallbacks = {{
      {"Arial", {"Liberation Sans"}},
      {"Arial Black", {"Liberation Sans"}},
      // Narrow first: "10" at 72 points must fit the die roll box.
      {"Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed"}},
      {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans"}},
      {"Verdana", {}},
  }};
  QStringList families{family};
  for (const Fallbacks& known : kFallbacks) {
    if (family == QLatin1String(known.family)) families << known.stand_ins;
  }
  families << QString::fromLatin1(kLastResort);
  return families;
}

QFont NamedFont(const QString& family, qreal points, FontStyle style) {
  QFont font;
  font.setFamilies(FallbackFamilies(family));
  font.setPointSizeF(points);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  // Vertical hinting keeps each glyph's designed width. Liberation Sans is
  // drawn with Arial's designed widths, and the captions were fitted to
  // those; FreeType's full hinting (its default on Windows) rounds every
  // glyph to whole pixels and makes an 8-point caption up to a pixel
  // wider. Debian's fontconfig asks for this same slight hinting, so Linux
  // draws as before; Windows measures as Linux does (with DirectWrite).
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

QFont BaseFont() { return NamedFont(QStringLiteral("Arial"), 8); }

}  // namespace vantor
