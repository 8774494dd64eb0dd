// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The fonts of both windows, each with fallbacks for Linux.
//
// The windows were laid out for an 8-point dialog font and name Windows
// fonts for their big controls. Each named font is drawn in its Windows
// family where the machine has it, else in a metric-compatible family that
// Linux has (Liberation Sans for Arial), else DejaVu Sans, so captions fit
// their boxes everywhere and a machine without Liberation still draws every
// text.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vantor {

// The families asked for when a window names `family` ("Arial", "Arial
// Black", "Arial Narrow", "MS Sans Serif", "Verdana"): that family, its
// Linux stand-ins, then DejaVu Sans. An unknown family is followed by DejaVu
// Sans alone.
QStringList FallbackFamilies(const QString& family);

struct FontStyle {
  bool bold = false;
  bool italic = false;
};

// The first of FallbackFamilies(`family`) that this machine has (all of
// them, for Qt to choose, where it has none), at `points`, hinted
// vertically only, so its text is as wide on every platform as the font's
// design makes it.
QFont NamedFont(const QString& family, qreal points, FontStyle style = {});

// 8-point Arial-metric: the programs' base font.
QFont BaseFont();

}  // namespace vantor
