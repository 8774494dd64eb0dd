// Twips, the unit the windows' layouts (and Broadside's stored placement)
// are given in.
//
// A twip is 1/1440 inch: 15 twips make one pixel at 96 dots per inch, which
// is what Qt's device-independent pixels are. Every control of both windows
// sits on whole pixels (its twips are multiples of 15).
#pragma once

#include <QRect>

namespace vantor {

inline constexpr int kTwipsPerPixel = 15;

constexpr int PixelsFromTwips(int twips) { return twips / kTwipsPerPixel; }

// A control's placement (left, top, width, height in twips) in pixels,
// relative to its container.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(PixelsFromTwips(left), PixelsFromTwips(top),
               PixelsFromTwips(width), PixelsFromTwips(height));
}

}  // namespace vantor
