// Colours as the windows' designs write them: 0x00BBGGRR, the low byte red,
// then green, then blue.
#pragma once

#include <QColor>
#include <QtGlobal>

namespace vantor {

constexpr QRgb RgbFromBgr(quint32 bgr) {
  return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
              static_cast<int>((bgr >> 16) & 0xFF));
}

inline QColor ColourFromBgr(quint32 bgr) { return QColor(RgbFromBgr(bgr)); }

}  // namespace vantor
