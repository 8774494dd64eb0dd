// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What both window suites need to use and check a real window as a player
// does: find a control, click an option on its button, read a pixel as
// drawn, check that a caption fits, walk the focus order, hear a control's
// name as a screen reader does.
#pragma once

#include "common/testing/test_only.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

class QImage;
class QRadioButton;

namespace vantor::testing {

// The control named `name` (its objectName) anywhere inside window; adds a
// test failure and returns null when there is none of that kind.
template <class Widget>
Widget* FindControl(const QWidget& window, const QString& name) {
  auto* widget = window.findChild<Widget*>(name);
  if (widget == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
  return widget;
}

// Clicks option as a player does: on its round button, not its caption.
void ClickOption(QRadioButton* option);

// Makes the shown window the active one, as the window system does when a
// player clicks it, and waits until the platform has done so.
void MakeActive(QWidget* window);

// The colour of logical pixel (x, y) of an image grabbed from a widget,
// whatever the device pixel ratio.
QColor PixelAt(const QImage& image, int x, int y);
// The colour of pixel (x, y) of widget as it is drawn now.
QColor RenderedPixel(QWidget* widget, int x, int y);

// What the control shows as its caption: a frame's title, a button's or
// label's text, a text box's text; empty for anything else.
QString CaptionOf(const QWidget* control);

// Success when the caption of a frame, option button, push button or label
// fits inside the control with its font as the machine has it: the text's
// width in the room the style leaves for it, and its height.
::testing::AssertionResult CaptionFits(QWidget& control);

// The objectNames of the controls that can take the focus, in focus order,
// starting at first and going round once.
std::vector<std::string> FocusOrderFrom(QWidget* first);

// The name a screen reader announces for control.
QString ScreenReaderName(QWidget* control);

// Holds `key` down on `control` as the window system sends a held key: a
// press, then `repeats` releases and presses marked as repeats, then the
// real release.
void HoldKeyDown(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers,
                 int repeats);

}  // namespace vantor::testing
