// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/font_to_fit.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr qreal kStep = 0.25;
constexpr qreal kSmallest = 1.0;

// In whole pixels, as the text is drawn.
int Advance(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace

QFont FontToFit(QFont font, const QString& text, int width) {
  const int advance = Advance(font, text);
  if (advance <= width) return font;
  // Widths grow almost in proportion to the size: start from that guess and
  // step down from there while hinting still makes the text too wide.
  const qreal guess = font.pointSizeF() * width / advance;
  font.setPointSizeF(std::max(kSmallest, std::floor(guess / kStep) * kStep));
  while (Advance(font, text) > width && font.pointSizeF() > kSmallest) {
    font.setPointSizeF(std::max(kSmallest, font.pointSizeF() - kStep));
  }
  return font;
}

}  // namespace vantor
