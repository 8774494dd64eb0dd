// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// HexView (objectName "picHex"): the picture in the results window that
// draws the hexagon of the formation's position, one side of which is lit
// to show the side the formation faces.
//
// The six HexSide lines are fixed: a vertex at the top, sides numbered
// clockwise from the upper left (0 upper left ... 5 left). The unlit sides
// are black; the lit side is yellow, wider than the others and edged in
// black, so it reads on every sector colour: the yellow carries it on the
// dark ones, the black edge on yellow, white and the light ones. The
// background is dark grey until a sector colour is set. Lines are drawn
// anti-aliased, with square caps.
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>
#include <array>

class QPainter;

namespace vantor {

inline constexpr int kHexSides = 6;

struct HexSideLine {
  QLine line;  // in pixels, inside the HexView
  int width;   // in pixels
};

// The lines of sides 0..5, in pixels (the window's twips divided by 15).
const std::array<HexSideLine, kHexSides>& HexSideLines();

// "upper left", "upper right", "right", "lower right", "lower left", "left".
const char* HexSideName(int side);

class HexView : public QWidget {
  Q_OBJECT

 public:
  static const QColor kInitialBackground;  // 0x404040
  static const QColor kLitSide;            // yellow
  static const QColor kUnlitSide;          // black
  // How much wider than its side's line the lit yellow is, and the width of
  // the black edge on either side of it, in pixels.
  static constexpr int kLitWidening = 2;
  static constexpr int kLitEdge = 2;

  explicit HexView(QWidget* parent = nullptr);

  // Colours side h yellow and the other five black; h outside 0..5 leaves
  // all six black. Also updates the accessible description.
  void HighlightHexSide(int h);

  // The lit side, or -1 when none is lit.
  int HighlightedSide() const { return highlighted_; }
  QColor SideColour(int side) const;

  void SetBackground(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawLine(QPainter& painter, int side, const QColor& colour,
                int width) const;

  int highlighted_ = -1;
  QColor background_ = kInitialBackground;
};

}  // namespace vantor
