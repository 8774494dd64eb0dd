// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The background colour of the hexagon for a sector of the battle movement
// display, so the player sees at a glance which part of the display the
// typed sector lies in.
#pragma once

#include <QColor>
#include <optional>

namespace vantor {

// The colour of sector v, compared as a real number (4.0 is sector 4).
// Empty for any value with no colour (0, 4.5, 18): the hexagon then keeps
// the colour it has.
std::optional<QColor> SectorColour(double v);

}  // namespace vantor
