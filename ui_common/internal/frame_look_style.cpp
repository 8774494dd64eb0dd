// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/frame_look_style.h"

#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>

namespace vantor {
namespace {

// The frame's top line runs this far below the frame's top edge, through
// the caption.
constexpr int kTopLine = 6;
// The caption's gap starts this far in from the frame's left edge...
constexpr int kCaptionLeft = 6;
// ...and leaves this much of the line clear on each side of the caption.
constexpr int kCaptionPadding = 2;
constexpr int kOptionSpacing = 3;

}  // namespace

int FrameLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  if (metric == PM_RadioButtonLabelSpacing) return kOptionSpacing;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect FrameLookStyle::subControlRect(ComplexControl control,
                                     const QStyleOptionComplex* option,
                                     SubControl part,
                                     const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || frame == nullptr) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  const QRect line = frame->rect.adjusted(0, kTopLine, 0, 0);
  switch (part) {
    case SC_GroupBoxFrame:
      return line;
    case SC_GroupBoxContents:
      return line.adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel: {
      // The caption's box is as wide as its text and one space more, the
      // text centred in it: half a space of air on each side.
      const QSize text = frame->fontMetrics.size(
          Qt::TextHideMnemonic, frame->text + QLatin1Char(' '));
      return {frame->rect.left() + kCaptionLeft + kCaptionPadding,
              frame->rect.top(), text.width(), frame->fontMetrics.height()};
    }
    default:
      return {};
  }
}

void FrameLookStyle::drawComplexControl(ComplexControl control,
                                        const QStyleOptionComplex* option,
                                        QPainter* painter,
                                        const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || frame == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
  const QRect line = subControlRect(control, option, SC_GroupBoxFrame, widget);
  painter->save();
  if (!frame->text.isEmpty()) {
    painter->setClipRegion(
        QRegion(frame->rect) -
        label.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0));
  }
  painter->setPen(frame->palette.color(QPalette::Mid));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(line.adjusted(0, 0, -1, -1));
  painter->restore();
  if (!frame->text.isEmpty()) {
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, option, widget)) {
      alignment |= Qt::TextHideMnemonic;
    }
    QPalette palette = frame->palette;
    if (frame->textColor.isValid()) {
      palette.setColor(QPalette::WindowText, frame->textColor);
    }
    drawItemText(painter, label, alignment, palette,
                 (frame->state & State_Enabled) != 0, frame->text,
                 QPalette::WindowText);
  }
}

}  // namespace vantor
