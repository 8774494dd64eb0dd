/*
 * Builds the window's three fonts through one helper; Qt tries the families in the order listed,
 * so the preferred one comes first.
 */
#include "gunnery_ui/fonts.h"

#include <QString>
#include <QStringList>

namespace vantor {
namespace {

QFont FontOf(const QStringList& families, qreal points, bool bold) {
  QFont font;
  font.setFamilies(families);
  // The floating-point setter keeps fractional sizes such as 27.75.
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont BaseFont() {
  return FontOf({"Arial", "Liberation Sans", "DejaVu Sans"}, 8, false);
}

QFont ButtonFont() {
  return FontOf({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                 "DejaVu Sans"},
                18, true);
}

QFont BannerFont() {
  return FontOf({"Arial Black", "Liberation Sans", "DejaVu Sans"}, 27.75, true);
}

}  // namespace vantor
