// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/testing/frame_look.h"

#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {

::testing::AssertionResult CaptionOnTopBorderLine(QGroupBox& frame) {
  // initFrom() copies only what every widget has, such as its rectangle, state and font, so the
  // title and the two wanted parts are set by hand before the style is asked where they lie.
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect label = frame.style()->subControlRect(
      QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
  const QRect border = frame.style()->subControlRect(
      QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &frame);
  // QRect's bottom() is top + height - 1, and each comparison is strict: a caption box at top 0,
  // 16 high, ends at 15, so a line at 8 passes and one at 15 fails.
  if (!(label.top() < border.top() && border.top() < label.bottom() &&
        label.left() > border.left() && label.right() < border.right())) {
    return ::testing::AssertionFailure()
           << frame.objectName().toStdString() << ": caption box ("
           << label.left() << ", " << label.top() << ", " << label.width()
           << " x " << label.height() << ") does not sit on the top line at "
           << border.top();
  }

  const QImage image = frame.grab().toImage();
  const auto at = [&](int x, int y) { return PixelAt(image, x, y); };
  // The middle of the left border gives the reference colour, as no caption reaches there; the
  // other points must match it exactly.
  const QColor line = at(border.left(), border.center().y());
  const bool drawn_beside = at(border.left() + 2, border.top()) == line &&
                            at(border.right() - 2, border.top()) == line &&
                            at(border.right(), border.center().y()) == line &&
                            at(border.center().x(), border.bottom()) == line;
  // Glyph pixels may happen to have the line's colour, so some matches are allowed: a caption box
  // 60 wide has 55 columns looked at, and 30 matches fail.
  int line_under_caption = 0;
  for (int x = label.left() + 2; x < label.right() - 2; ++x) {
    if (at(x, border.top()) == line) ++line_under_caption;
  }
  if (!drawn_beside || line_under_caption >= label.width() / 2) {
    return ::testing::AssertionFailure()
           << frame.objectName().toStdString()
           << ": the top line is not drawn beside the caption only";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vantor::testing
