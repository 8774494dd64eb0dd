// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The one look of the windows' frames and option buttons (ApplyFrameLook in
// ui_common/controls.h): a frame is a one-pixel line in the palette's mid
// colour, its caption sits on the top line 6 pixels in from the left edge
// with 2 pixels clear on each side, and an option's caption starts 3 pixels
// after its button. Everything else is drawn by the application's own style.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QProxyStyle>

namespace vantor {

class FrameLookStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control,
                       const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control,
                          const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

}  // namespace vantor
