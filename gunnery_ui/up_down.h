// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// UpDown: a small spin control bound to a text box (its buddy).
//
// Two arrow buttons stacked in the control's box; the upper one counts up.
// Each step reads the buddy's current whole number and moves it by one
// within [minimum, maximum]; a whole number beyond the bounds steps to the
// nearer bound whichever arrow is pressed (75 steps to 60 with a maximum of
// 60), and a text that is not a whole number counts as minimum. The result
// is written back as the buddy's text, so the box's textChanged signal fires
// as if the player had typed it. The Up and Down
// arrow keys step too, while the buddy or the control has the focus. A
// screen reader names the arrows "Up" and "Down". The
// control never writes into the buddy by itself: an untouched box stays as
// it is.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vantor {

class UpDown : public QWidget {
  Q_OBJECT

 public:
  // The buddy must outlive the control (both are children of one window).
  UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Moves the buddy's number by steps (+1 up, -1 down) within the bounds.
  void StepBy(int steps);
  // Steps for an Up or Down key press; false for any other key.
  bool StepForKey(const QKeyEvent* event);
  void ShowFocus(bool focused);

  QLineEdit* buddy_;
  int minimum_;
  int maximum_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace vantor
