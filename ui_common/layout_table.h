// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Reading the windows' layout tables. Each window's controls file lists
// its controls as they were designed: places in twips and colours as
// 0x00BBGGRR numbers. These turn a table's entries into Qt's pixels and
// colours, so that no other code sees either unit.
//
// A twip is 1/1440 inch: 15 twips make one pixel at 96 dots per inch, which
// is what Qt's device-independent pixels are. Every control of both windows
// sits on whole pixels (its twips are multiples of 15). A colour number has
// red in its low byte, then green, then blue.
#pragma once

#include <QColor>
#include <QRect>
#include <QtGlobal>

namespace vantor {

inline constexpr int kTwipsPerPixel = 15;

constexpr int PixelsFromTwips(int twips) { return twips / kTwipsPerPixel; }

// A control's placement (left, top, width, height in twips) in pixels,
// relative to its container.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(PixelsFromTwips(left), PixelsFromTwips(top),
               PixelsFromTwips(width), PixelsFromTwips(height));
}

constexpr QRgb RgbFromBgr(quint32 bgr) {
  return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
              static_cast<int>((bgr >> 16) & 0xFF));
}

inline QColor ColourFromBgr(quint32 bgr) { return QColor(RgbFromBgr(bgr)); }

}  // namespace vantor
