// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement_ui/hex_view.h"

#include <QPainter>
#include <QPen>

namespace vantor {

const QColor HexView::kInitialBackground = QColor(0x40, 0x40, 0x40);
const QColor HexView::kLitSide = QColor(255, 255, 0);
const QColor HexView::kUnlitSide = QColor(0, 0, 0);

const std::array<HexSideLine, kHexSides>& HexSideLines() {
  // Vertices (x, y) in pixels: top (52, 8), upper right (92, 32), lower
  // right (92, 72), bottom (52, 96), lower left (12, 72), upper left (12, 32).
  static const std::array<HexSideLine, kHexSides> kLines = {{
      {QLine(52, 8, 12, 32), 5},
      {QLine(52, 8, 92, 32), 5},
      {QLine(92, 32, 92, 72), 6},
      {QLine(92, 72, 52, 96), 5},
      {QLine(12, 72, 52, 96), 5},
      {QLine(12, 32, 12, 72), 6},
  }};
  return kLines;
}

const char* HexSideName(int side) {
  static const char* const kNames[kHexSides] = {"upper left", "upper right",
                                                "right",      "lower right",
                                                "lower left", "left"};
  return side >= 0 && side < kHexSides ? kNames[side] : "";
}

HexView::HexView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  HighlightHexSide(-1);
}

void HexView::HighlightHexSide(int h) {
  highlighted_ = h >= 0 && h < kHexSides ? h : -1;
  setAccessibleDescription(
      highlighted_ < 0 ? QStringLiteral("No hex side lit")
                       : QStringLiteral("Hex side %1, %2")
                             .arg(highlighted_)
                             .arg(QLatin1String(HexSideName(highlighted_))));
  update();
}

QColor HexView::SideColour(int side) const {
  return side == highlighted_ ? kLitSide : kUnlitSide;
}

void HexView::SetBackground(const QColor& colour) {
  background_ = colour;
  update();
}

void HexView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(rect(), background_);
  for (int side = 0; side < kHexSides; ++side) {
    if (side != highlighted_) {
      DrawLine(painter, side, kUnlitSide, HexSideLines()[side].width);
    }
  }
  // The lit side last, so its ends lie on top of its black neighbours': a
  // black band first, then the yellow down its middle, leaving the edges.
  if (highlighted_ >= 0) {
    const int lit_width = HexSideLines()[highlighted_].width + kLitWidening;
    DrawLine(painter, highlighted_, kUnlitSide, lit_width + 2 * kLitEdge);
    DrawLine(painter, highlighted_, kLitSide, lit_width);
  }
}

void HexView::DrawLine(QPainter& painter, int side, const QColor& colour,
                       int width) const {
  painter.setPen(
      QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawLine(HexSideLines()[side].line);
}

}  // namespace vantor
