// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery_ui/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/number_text.h"

namespace vantor {
namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, const QString& name,
                         QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAccessibleName(name);
  // Clicking an arrow leaves the focus where it was, so a player can go on typing in the box.
  button->setFocusPolicy(Qt::NoFocus);
  // Holding an arrow keeps counting, as spin controls do.
  button->setAutoRepeat(true);
  return button;
}

}  // namespace

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      buddy_(buddy),
      minimum_(minimum),
      maximum_(maximum),
      up_(ArrowButton(Qt::UpArrow, QStringLiteral("Up"), this)),
      down_(ArrowButton(Qt::DownArrow, QStringLiteral("Down"), this)) {
  // Reached with Tab but not by a click, in line with the arrows, which take no focus either.
  setFocusPolicy(Qt::TabFocus);
  connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
  // Routes the buddy's events through eventFilter, which is how the arrow keys work while the box
  // has the focus.
  buddy_->installEventFilter(this);
}

void UpDown::StepBy(int steps) {
  const std::optional<double> number = ToNumber(buddy_->text().toStdString());
  // A text that is not a whole number steps from the minimum.
  const double start =
      number && *number == std::floor(*number) ? *number : minimum_;
  // The bounds are tested on the double, before the cast, so a number too large for an int never
  // reaches it. Out of bounds, the step is dropped: 75 becomes 60 with either arrow. Within bounds
  // it is added and clamped: 59 up gives 60, and 60 up stays 60.
  int value = 0;
  if (start > maximum_) {
    value = maximum_;
  } else if (start < minimum_) {
    value = minimum_;
  } else {
    value = std::clamp(static_cast<int>(start) + steps, minimum_, maximum_);
  }
  // Writing also normalises the text, as "00" stepped down becomes "0". If the text is already the
  // same, textChanged does not fire.
  buddy_->setText(QString::number(value));
}

bool UpDown::StepForKey(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) {
    StepBy(1);
    return true;
  }
  if (event->key() == Qt::Key_Down) {
    StepBy(-1);
    return true;
  }
  return false;
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  // StepForKey does the step itself, so it must stay last, behind the checks for the buddy and a
  // key press. Returning true keeps the key from the box; other keys pass on and edit the text as
  // usual.
  if (watched == buddy_ && event->type() == QEvent::KeyPress &&
      StepForKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  // Keys that don't step go to the base class, which leaves them unaccepted so the parent can
  // handle them.
  if (!StepForKey(event)) QWidget::keyPressEvent(event);
}

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Rounding up gives the upper arrow the spare pixel of an odd height: 25 splits into 13 and 12,
  // with no gap.
  const int upper = (height() + 1) / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

void UpDown::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  ShowFocus(true);
}

void UpDown::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  ShowFocus(false);
}

// The arrows cover the whole control, so the focus shows on them: they take
// the highlight colour while the control has the focus.
void UpDown::ShowFocus(bool focused) {
  // Starting from the control's own palette each time means that losing the focus restores the
  // plain colours without having to remember them.
  QPalette arrows = palette();
  if (focused) {
    arrows.setColor(QPalette::Button,
                    arrows.color(QPalette::Highlight).lighter(160));
  }
  up_->setPalette(arrows);
  down_->setPalette(arrows);
}

}  // namespace vantor
