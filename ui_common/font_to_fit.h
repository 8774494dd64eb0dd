// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Shrinking a font until a text fits a control.
//
// The windows were laid out for narrower fonts than Linux offers, and
// players may put longer orders into their tables than Helmplot's orders box
// was made for. A text too wide for its control is shown whole in a smaller
// size, never cut off.
#pragma once

#include <QFont>
#include <QString>

namespace vantor {

// font itself when text is no wider than width pixels in it; otherwise font
// at a smaller size (in quarter points, at least 1 point) at which it is,
// found from the width the text needs.
QFont FontToFit(QFont font, const QString& text, int width);

}  // namespace vantor
