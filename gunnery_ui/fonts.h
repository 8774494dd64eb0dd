// The fonts of the gunnery window, each with fallbacks for Linux.
//
// The window was laid out for an 8-point dialog font. Each font names its
// Windows family first, then a metric-compatible family that Linux has
// (Liberation Sans for Arial), then DejaVu Sans, so captions fit their boxes
// everywhere.
#pragma once

#include <QColor>
#include <QFont>
#include <QtGlobal>

namespace vantor {

// 8-point Arial-metric: the program's base font.
QFont BaseFont();

// "MS Sans Serif" 18 pt bold: the DRAW and Shuffle buttons.
QFont ButtonFont();

// "Arial Black" 27.75 pt bold: the reshuffle banner.
QFont BannerFont();

// A colour written 0x00BBGGRR: the low byte is red, then green, then blue.
inline QColor ColourFromBgr(quint32 bgr) {
  return QColor(static_cast<int>(bgr & 0xFF),
                static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace vantor
