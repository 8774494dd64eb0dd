// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery_ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "common/round_half_even.h"
#include "ui_common/program.h"

namespace vantor {
namespace {

// Turns a saved window position and size into a place on the current screens when the window
// opens, and turns the window's place back into saved numbers when it closes. Stored text is
// parsed, range-checked, rounded to pixels, and then adjusted to the screens and the minimum size.
// PlacementKeeper remembers both the twips it read and the rectangle it opened with, so Store can
// tell what has really changed. Store therefore relies on Restore having run first, and
// FitOuterSize in between corrects the size for the frame.
const QString kGroup = QStringLiteral("Settings");
const QString kLeft = QStringLiteral("MainLeft");
const QString kTop = QStringLiteral("MainTop");
const QString kWidth = QStringLiteral("MainWidth");
const QString kHeight = QStringLiteral("MainHeight");

// A stored value, or its default when it cannot serve as a pixel position.
float ReadTwips(const QSettings& settings, const QString& key,
                float default_twips) {
  const QVariant stored = settings.value(key);
  if (!stored.isValid()) return default_twips;
  const std::optional<float> twips = TwipsFromText(stored.toString());
  // The pixel result serves only as a range check; the unrounded twips are returned so that Store
  // can write them back unchanged.
  if (!twips || !StoredTwipsToPixels(*twips)) return default_twips;
  return *twips;
}

}  // namespace

QString TwipsText(float twips) {
  return QString::fromStdString(ShortestNumberText(twips));
}

std::optional<float> TwipsFromText(const QString& text) {
  const std::optional<double> number = ToNumber(text.toStdString());
  // The range test must come before the cast: converting a double beyond float's range is
  // undefined behaviour.
  if (!number || !std::isfinite(*number) ||
      std::fabs(*number) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(*number);
}

std::optional<int> StoredTwipsToPixels(float twips) {
  // With 15 twips to the pixel, 1000 gives 66.67 and so 67; an exact half goes to the even
  // neighbour, so 7.5 twips give 0 and 22.5 give 2.
  const std::optional<int> pixels =
      RoundHalfEven<int>(static_cast<double>(twips) / kTwipsPerPixel);
  if (!pixels || *pixels < -kMaxStoredPixels || *pixels > kMaxStoredPixels) {
    return std::nullopt;
  }
  return pixels;
}

// Each value falls back on its own, so one unreadable key leaves the other three as stored.
Placement ReadPlacement(QSettings& settings) {
  settings.beginGroup(kGroup);
  Placement placement{
      ReadTwips(settings, kLeft, kDefaultPlacement.left),
      ReadTwips(settings, kTop, kDefaultPlacement.top),
      ReadTwips(settings, kWidth, kDefaultPlacement.width),
      ReadTwips(settings, kHeight, kDefaultPlacement.height),
  };
  settings.endGroup();
  return placement;
}

void WritePlacement(QSettings& settings, const Placement& placement) {
  settings.beginGroup(kGroup);
  settings.setValue(kLeft, TwipsText(placement.left));
  settings.setValue(kTop, TwipsText(placement.top));
  settings.setValue(kWidth, TwipsText(placement.width));
  settings.setValue(kHeight, TwipsText(placement.height));
  settings.endGroup();
}

QRect OuterRectOf(const Placement& placement) {
  // ReadPlacement only lets through values that have a pixel count; any
  // other placement falls back to the defaults' pixels.
  const auto pixels = [](float twips, float default_twips) {
    // Dereferencing the default's result relies on every default lying within kMaxStoredPixels:
    // 1000 gives 67 pixels and 6500 gives 433.
    return StoredTwipsToPixels(twips).value_or(
        *StoredTwipsToPixels(default_twips));
  };
  return QRect(pixels(placement.left, kDefaultPlacement.left),
               pixels(placement.top, kDefaultPlacement.top),
               pixels(placement.width, kDefaultPlacement.width),
               pixels(placement.height, kDefaultPlacement.height));
}

QRect OpeningRect(const QRect& wanted, const QSize& minimum) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  QRect opening = wanted;
  QSize size = wanted.size();
  if (primary != nullptr) {
    size = size.boundedTo(primary->availableGeometry().size());
  }
  // Applied after the screen bound, so the minimum wins on a screen smaller than it; it also
  // raises a zero or negative stored size.
  opening.setSize(size.expandedTo(minimum));
  for (const QScreen* screen : QGuiApplication::screens()) {
    // One shared pixel is enough to leave the position alone.
    if (screen->geometry().intersects(opening)) return opening;
  }
  if (primary != nullptr) {
    opening.moveCenter(primary->availableGeometry().center());
  }
  return opening;
}

void PlacementKeeper::Restore(QWidget& window) {
  QSettings settings;
  opened_ = ReadPlacement(settings);
  const QRect stored = OuterRectOf(opened_);
  openedOuter_ = OpeningRect(stored, designedClient_);
  // A page is the whole screen: the window opens wholly on it.
  if (const QScreen* page = QGuiApplication::primaryScreen();
      page != nullptr && InBrowserPage()) {
    openedOuter_ = WhollyInside(openedOuter_, page->availableGeometry());
  }
  // When opening moved the window, the remembered edges must follow; otherwise Store would find
  // the window unmoved and save the old position again.
  if (openedOuter_.topLeft() != stored.topLeft()) {
    opened_.left = static_cast<float>(openedOuter_.x() * kTwipsPerPixel);
    opened_.top = static_cast<float>(openedOuter_.y() * kTwipsPerPixel);
  }
  window.move(openedOuter_.topLeft());
  SetClientSize(window, openedOuter_.size(), stored.size());
}

void PlacementKeeper::SetClientSize(QWidget& window, const QSize& client,
                                    const QSize& stored_client) {
  fixedClient_ = client.expandedTo(designedClient_);
  sizeAsStored_ = fixedClient_ == stored_client;
  window.setFixedSize(fixedClient_);
}

void PlacementKeeper::FitOuterSize(QWidget& window) {
  if (outerSizeFitted_ || !window.isVisible()) return;
  const QSize frame = window.frameGeometry().size() - window.size();
  // No margins yet means no frame yet: returning before the flag is set lets a later call try
  // again.
  if (frame.isNull()) return;
  outerSizeFitted_ = true;
  const bool was_as_stored = sizeAsStored_;
  const QSize wanted = openedOuter_.size() - frame;
  SetClientSize(window, wanted, wanted);
  // SetClientSize has just overwritten the flag, judging only this step. Both steps must have left
  // the size alone, or Store would keep a size the window does not have.
  sizeAsStored_ = was_as_stored && sizeAsStored_;
}

void PlacementKeeper::Store(const QWidget& window) const {
  const QRect outer = window.frameGeometry();
  // The player cannot resize the window, so its stored size is kept unless
  // opening had to change it.
  Placement placement = opened_;
  // Each edge is compared by itself. An unmoved window read from 1000 twips stands at 67 pixels,
  // and converting that back would store 1005.
  if (outer.x() != openedOuter_.x()) {
    placement.left = static_cast<float>(outer.x() * kTwipsPerPixel);
  }
  if (outer.y() != openedOuter_.y()) {
    placement.top = static_cast<float>(outer.y() * kTwipsPerPixel);
  }
  if (!sizeAsStored_ || window.size() != fixedClient_) {
    placement.width = static_cast<float>(outer.width() * kTwipsPerPixel);
    placement.height = static_cast<float>(outer.height() * kTwipsPerPixel);
  }
  QSettings settings;
  WritePlacement(settings, placement);
}

QRect WhollyInside(const QRect& opening, const QRect& available) {
  if (available.contains(opening)) return opening;
  QRect inside = opening;
  inside.moveCenter(available.center());
  // Clamping follows centring: a window 1000 wide on an area 800 wide starting at 0 is centred at
  // about -100, then pulled to 0, so the excess runs off the right.
  inside.moveLeft(std::max(inside.left(), available.left()));
  inside.moveTop(std::max(inside.top(), available.top()));
  return inside;
}

}  // namespace vantor
