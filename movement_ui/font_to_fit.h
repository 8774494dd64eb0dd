// Shrinking a font until a text fits a control.
//
// The window was laid out for narrower fonts than Linux offers, and players
// may put longer orders into their tables than the orders box was made for.
// Rather than cut a text off, the window shows it whole in a smaller size.
#pragma once

#include <QFont>
#include <QString>

namespace vantor {

// font itself when text is no wider than width pixels in it; otherwise font
// at a smaller size (in quarter points, at least 1 point) at which it is,
// found from the width the text needs.
QFont FontToFit(QFont font, const QString& text, int width);

}  // namespace vantor
