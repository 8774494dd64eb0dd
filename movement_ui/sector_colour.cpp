// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement_ui/sector_colour.h"

#include <array>
#include <cmath>

namespace vantor {
namespace {

// Sectors 1..17 in order. The display paints sectors of one kind alike.
constexpr std::array<QRgb, 17> kSectorColours = {
    qRgb(0, 128, 0),      // 1
    qRgb(255, 255, 255),  // 2
    qRgb(255, 255, 255),  // 3
    qRgb(255, 255, 0),    // 4
    qRgb(0, 192, 192),    // 5
    qRgb(255, 255, 0),    // 6
    qRgb(0, 0, 192),      // 7
    qRgb(192, 192, 255),  // 8
    qRgb(0, 0, 192),      // 9
    qRgb(255, 128, 0),    // 10
    qRgb(255, 128, 0),    // 11
    qRgb(0, 192, 192),    // 12
    qRgb(255, 255, 0),    // 13
    qRgb(0, 192, 192),    // 14
    qRgb(192, 192, 255),  // 15
    qRgb(0, 0, 192),      // 16
    qRgb(192, 192, 255),  // 17
};

}  // namespace

std::optional<QColor> SectorColour(double v) {
  if (!(v >= 1.0 && v <= 17.0) || v != std::floor(v)) return std::nullopt;
  return QColor(kSectorColours[static_cast<std::size_t>(v) - 1]);
}

}  // namespace vantor
