// The window placement Broadside keeps between runs.
//
// Stored in the per-user settings store (QSettings with the application's
// organisation and name), group "Settings", keys "MainLeft", "MainTop",
// "MainWidth", "MainHeight": the outer frame's left and top edge and its
// outer width and height, in twips, each written as the text of a
// single-precision number ("1000", "6502.5") in any locale, and read back
// with the strict conversion. A value that is absent, not a number, not
// finite, or too large to be a pixel count takes its default.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

#include "gunnery_ui/twips.h"

class QSettings;

namespace vantor {

struct Placement {
  float left = 1000;
  float top = 1000;
  float width = 6500;
  float height = 6500;

  bool operator==(const Placement&) const = default;
};

inline constexpr Placement kDefaultPlacement{};

// A twips value as stored: the shortest text that reads back as the same
// single-precision number, with "." as the decimal point.
QString TwipsText(float twips);

// The stored text read back: empty unless the strict conversion accepts it
// and it is a finite single-precision number.
std::optional<float> TwipsFromText(const QString& text);

// The largest pixel position or size a stored value may ask for (Qt's
// largest widget size), so that edges and sums stay within an int.
inline constexpr int kMaxStoredPixels = 16777215;

// Nearest whole pixel of a stored twips value; empty beyond
// +-kMaxStoredPixels.
std::optional<int> StoredTwipsToPixels(float twips);

Placement ReadPlacement(QSettings& settings);
void WritePlacement(QSettings& settings, const Placement& placement);

// The outer frame a placement asks for, in pixels, with a width and height
// of at least one pixel.
QRect OuterRectOf(const Placement& placement);

// Where a window with outer frame `wanted` opens: there, unless it would lie
// entirely outside every screen; then centred on the primary screen.
QRect OnScreen(const QRect& wanted);

}  // namespace vantor
