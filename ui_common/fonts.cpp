// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/fonts.h"

#include <QFontDatabase>
#include <algorithm>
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
  // One family, the one that will draw: Qt asks the system for a family's
  // fallbacks (fontconfig's sorted list of every font, the costliest
  // step of a start) whenever a font names more than one or the first is
  // missing, and once more for each size and style. A glyph the family
  // lacks still comes from another font, looked up when it is drawn.
  const QStringList families = FallbackFamilies(family);
  const QStringList installed = QFontDatabase::families();
  const auto drawing = std::find_if(
      families.begin(), families.end(), [&installed](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive);
      });
  font.setFamilies(drawing == families.end() ? families
                                             : QStringList{*drawing});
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
