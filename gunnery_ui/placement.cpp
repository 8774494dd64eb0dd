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
  if (!twips || !StoredTwipsToPixels(*twips)) return default_twips;
  return *twips;
}

// The digits of a number with `precision` significant digits and the power
// of ten of the first one: 6502.5 with 5 gives "65025" and 3.
struct Digits {
  QString digits;
  int exponent = 0;
};

Digits SignificantDigits(double magnitude, int precision) {
  // Qt writes 'e' the same with every compiler and in every locale:
  // "6.5025e+03".
  const QString text = QString::number(magnitude, 'e', precision - 1);
  const qsizetype e = text.indexOf(QLatin1Char('e'));
  Digits result;
  result.digits = text.left(e).remove(QLatin1Char('.'));
  result.exponent = text.mid(e + 1).toInt();
  return result;
}

// The digits written out in full: "6502.5", "0.001", "1000".
QString FixedText(const Digits& d) {
  const auto count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    return QStringLiteral("0.") + QString(-d.exponent - 1, QLatin1Char('0')) +
           d.digits;
  }
  if (d.exponent >= count - 1) {
    return d.digits + QString(d.exponent - count + 1, QLatin1Char('0'));
  }
  return d.digits.left(d.exponent + 1) + QLatin1Char('.') +
         d.digits.mid(d.exponent + 1);
}

// The digits with a power of ten, at least two exponent digits as C's %e
// writes them: "1e+20", "1.5e-07".
QString ScientificText(const Digits& d) {
  QString text = d.digits.left(1);
  if (d.digits.size() > 1) text += QLatin1Char('.') + d.digits.mid(1);
  text += d.exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
  text += QStringLiteral("%1").arg(std::abs(d.exponent), 2, 10,
                                   QLatin1Char('0'));
  return text;
}

}  // namespace

// Not std::to_chars: the C++ library of one of our toolchains has none for
// floating point. The same way of writing, with Qt's digits: the fewest
// significant digits that read back as the same float, written out in full
// or with a power of ten, whichever is shorter (in full on a tie).
QString TwipsText(float twips) {
  if (!std::isfinite(twips)) return QStringLiteral("0");
  const QString sign = std::signbit(twips) ? QStringLiteral("-") : QString();
  if (twips == 0) return sign + QLatin1Char('0');
  const double magnitude = std::fabs(static_cast<double>(twips));
  // Nine significant digits tell every float apart.
  Digits d = SignificantDigits(magnitude, 9);
  for (int precision = 1; precision < 9; ++precision) {
    const Digits shorter = SignificantDigits(magnitude, precision);
    const std::optional<float> back =
        TwipsFromText(FixedText(shorter));
    if (back && *back == std::fabs(twips)) {
      d = shorter;
      break;
    }
  }
  // Trailing zeros are no significant digits of the shortest text.
  while (d.digits.size() > 1 && d.digits.endsWith(QLatin1Char('0'))) {
    d.digits.chop(1);
  }
  const QString fixed = FixedText(d);
  const QString scientific = ScientificText(d);
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::optional<float> TwipsFromText(const QString& text) {
  const std::optional<double> number = ToNumber(text.toStdString());
  if (!number || !std::isfinite(*number) ||
      std::fabs(*number) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(*number);
}

std::optional<int> StoredTwipsToPixels(float twips) {
  const std::optional<int> pixels =
      RoundHalfEven<int>(static_cast<double>(twips) / kTwipsPerPixel);
  if (!pixels || *pixels < -kMaxStoredPixels || *pixels > kMaxStoredPixels) {
    return std::nullopt;
  }
  return pixels;
}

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
  opening.setSize(size.expandedTo(minimum));
  for (const QScreen* screen : QGuiApplication::screens()) {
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
  opened_outer_ = OpeningRect(stored, designed_client_);
  // A page is the whole screen: the window opens wholly on it.
  if (const QScreen* page = QGuiApplication::primaryScreen();
      page != nullptr && InBrowserPage()) {
    opened_outer_ = WhollyInside(opened_outer_, page->availableGeometry());
  }
  if (opened_outer_.topLeft() != stored.topLeft()) {
    opened_.left = static_cast<float>(opened_outer_.x() * kTwipsPerPixel);
    opened_.top = static_cast<float>(opened_outer_.y() * kTwipsPerPixel);
  }
  window.move(opened_outer_.topLeft());
  SetClientSize(window, opened_outer_.size(), stored.size());
}

void PlacementKeeper::SetClientSize(QWidget& window, const QSize& client,
                                    const QSize& stored_client) {
  fixed_client_ = client.expandedTo(designed_client_);
  size_as_stored_ = fixed_client_ == stored_client;
  window.setFixedSize(fixed_client_);
}

void PlacementKeeper::FitOuterSize(QWidget& window) {
  if (outer_size_fitted_ || !window.isVisible()) return;
  const QSize frame = window.frameGeometry().size() - window.size();
  if (frame.isNull()) return;
  outer_size_fitted_ = true;
  const bool was_as_stored = size_as_stored_;
  const QSize wanted = opened_outer_.size() - frame;
  SetClientSize(window, wanted, wanted);
  size_as_stored_ = was_as_stored && size_as_stored_;
}

void PlacementKeeper::Store(const QWidget& window) const {
  const QRect outer = window.frameGeometry();
  // The player cannot resize the window, so its stored size is kept unless
  // opening had to change it.
  Placement placement = opened_;
  if (outer.x() != opened_outer_.x()) {
    placement.left = static_cast<float>(outer.x() * kTwipsPerPixel);
  }
  if (outer.y() != opened_outer_.y()) {
    placement.top = static_cast<float>(outer.y() * kTwipsPerPixel);
  }
  if (!size_as_stored_ || window.size() != fixed_client_) {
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
  inside.moveLeft(std::max(inside.left(), available.left()));
  inside.moveTop(std::max(inside.top(), available.top()));
  return inside;
}

}  // namespace vantor
