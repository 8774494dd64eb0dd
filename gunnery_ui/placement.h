// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The window placement Broadside keeps between runs.
//
// Stored in the per-user settings store (QSettings with the application's
// organisation and name), group "Settings", keys "MainLeft", "MainTop",
// "MainWidth", "MainHeight": the outer frame's left and top edge and its
// outer width and height, in twips, each written as the text of a
// single-precision number ("1000", "6502.5") in any locale, and read back
// with the strict conversion. A value that is absent, not a number, not
// finite, or beyond kMaxStoredPixels takes its default.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "ui_common/layout_table.h"

class QSettings;
class QWidget;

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
// single-precision number, with "." as the decimal point
// (ShortestNumberText, common/number_text.h).
QString TwipsText(float twips);

// The stored text read back: empty unless the strict conversion accepts it
// and it is a finite single-precision number.
std::optional<float> TwipsFromText(const QString& text);

// The largest pixel position or size a stored value may ask for: window
// systems take no coordinate beyond it.
inline constexpr int kMaxStoredPixels = 32767;

// Nearest whole pixel of a stored twips value; empty beyond
// +-kMaxStoredPixels.
std::optional<int> StoredTwipsToPixels(float twips);

Placement ReadPlacement(QSettings& settings);
void WritePlacement(QSettings& settings, const Placement& placement);

// The outer frame a placement asks for, in pixels.
QRect OuterRectOf(const Placement& placement);

// Where and how large the window opens for the outer frame `wanted`. The
// window cannot be resized by the player, so a size that could never serve
// would stay for good: the size is kept at least `minimum` and at most the
// primary screen's available size. It opens where it was, unless it would
// lie entirely outside every screen; then centred on the primary screen.
QRect OpeningRect(const QRect& wanted, const QSize& minimum);

// The outer frame `opening` moved wholly into `available`: as it is when it
// lies wholly inside, else centred there (its top left kept inside when it
// is larger). In a browser the page is the one screen and a window partly
// off it could not be dragged back on a tablet.
QRect WhollyInside(const QRect& opening, const QRect& available);

// A window's placement from opening to closing. The window calls Restore
// while it opens, FitOuterSize once it is shown and again when it is
// activated (the window manager has framed it by then), and Store when it
// closes. The window's size is fixed: never below the designed client size.
//
// Closing keeps each stored value the window still stands on as it was
// read, so twips that are no whole pixel (1000 is 66.7 pixels) do not drift
// from one run to the next.
class PlacementKeeper {
 public:
  explicit PlacementKeeper(QSize designed_client)
      : designedClient_(designed_client) {}

  // Reads the stored placement and moves and sizes window by it: left, top,
  // width, height, in that order. Until the window is shown its frame is
  // unknown, so the client takes the whole outer size for now.
  void Restore(QWidget& window);
  // Gives the outer frame the restored size once the frame's margins are
  // known; does nothing before that, or after it has done it once.
  void FitOuterSize(QWidget& window);
  // Stores where window stands now.
  void Store(const QWidget& window) const;
  // Whether FitOuterSize has given the frame its size: from then on the
  // window stands where the player sees it.
  bool OuterSizeFitted() const { return outerSizeFitted_; }

 private:
  // Fixes the client size (never below the designed one); the stored size
  // counts as kept when client equals stored_client.
  void SetClientSize(QWidget& window, const QSize& client,
                     const QSize& stored_client);

  QSize designedClient_;
  // The placement the window opened with, the outer frame it asked for, and
  // the client size it set.
  Placement opened_;
  QRect openedOuter_;
  QSize fixedClient_;
  bool sizeAsStored_ = true;
  bool outerSizeFitted_ = false;
};


}  // namespace vantor
