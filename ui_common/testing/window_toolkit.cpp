// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/testing/window_toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QAccessible>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace vantor::testing {
namespace {

::testing::AssertionResult Fits(const QWidget& control, int needed_width,
                                int room_width, int needed_height,
                                int room_height) {
  // A need equal to the room still fits. Passing 0 for both heights leaves the height out of the
  // check.
  if (needed_width <= room_width && needed_height <= room_height) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << control.objectName().toStdString() << ": \""
         << CaptionOf(&control).toStdString() << "\" needs " << needed_width
         << " x " << needed_height << " pixels, has " << room_width << " x "
         << room_height;
}

}  // namespace

// activateWindow() only asks the window system, so the wait is needed before a test relies on the
// window being active. A window that stays inactive records a failure, and the test goes on.
void MakeActive(QWidget* window) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) {
    ADD_FAILURE() << window->objectName().toStdString() << " did not become active";
  }
}

void ClickOption(QRadioButton* option) {
  // ASSERT_NE leaves only this function; the calling test continues after a null option.
  ASSERT_NE(option, nullptr);
  // Six pixels in: on the round button in every style we meet.
  QTest::mouseClick(option, Qt::LeftButton, {},
                    QPoint(6, option->height() / 2));
}

QColor PixelAt(const QImage& image, int x, int y) {
  // x and y are in the widget's own units, while the image may hold more pixels: at a ratio of
  // 1.5, x = 5 reads column 7, the fraction being cut off. A point outside the image gives an
  // invalid colour.
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x * ratio),
                          static_cast<int>(y * ratio));
}

QColor RenderedPixel(QWidget* widget, int x, int y) {
  // Draws the whole widget anew for each call; to read many pixels, grab one image and use PixelAt
  // on it.
  return PixelAt(widget->grab().toImage(), x, y);
}

QString CaptionOf(const QWidget* control) {
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) {
    return frame->title();
  }
  // Covers push buttons and radio buttons alike. The text comes as it was set, with the ampersand
  // of a mnemonic still in it.
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->text();
  }
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  // Null ends here as well, since qobject_cast passes it through.
  return {};
}

::testing::AssertionResult CaptionFits(QWidget& control) {
  const QFontMetrics metrics = control.fontMetrics();
  const QString caption = CaptionOf(&control);
  QStyle* style = control.style();
  if (auto* option = qobject_cast<QRadioButton*>(&control)) {
    // The caption starts where the style puts the button's contents.
    QStyleOptionButton button;
    button.initFrom(option);
    button.text = caption;
    const QRect contents =
        style->subElementRect(QStyle::SE_RadioButtonContents, &button, option);
    // The space left of the caption counts as needed width: contents starting at 20 with a caption
    // 75 wide need 95 pixels, so an option 90 wide fails.
    return Fits(control, contents.left() + metrics.horizontalAdvance(caption),
                option->width(), metrics.height(), option->height());
  }
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    // The frame takes its width from both sides: a label 100 wide with a frame of 1 has room for
    // 98.
    const int frame = 2 * label->frameWidth();
    return Fits(control, metrics.horizontalAdvance(caption),
                label->width() - frame, metrics.height(),
                label->height() - frame);
  }
  if (auto* button = qobject_cast<QPushButton*>(&control)) {
    // The style's own answer: text, bevel and margins.
    const QSize needed = button->sizeHint();
    return Fits(control, needed.width(), button->width(), needed.height(),
                button->height());
  }
  if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
    QStyleOptionGroupBox box;
    box.initFrom(frame);
    box.text = caption;
    // The style is asked for the title's place with only a label and a frame, so no room is set
    // aside for a check box.
    box.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = style->subControlRect(
        QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, frame);
    // Checked first, because a title box could be wide enough for its text and still stick out of
    // the frame. It also covers the vertical direction, which is why the heights below are 0.
    if (!frame->rect().contains(label)) {
      return ::testing::AssertionFailure()
             << frame->objectName().toStdString()
             << ": the caption's box reaches outside the frame";
    }
    return Fits(control, metrics.horizontalAdvance(caption), label.width(), 0,
                0);
  }
  // An unsupported control fails rather than passing unmeasured. That includes a QLineEdit,
  // although CaptionOf can read its text.
  return ::testing::AssertionFailure()
         << control.objectName().toStdString() << " has no caption to fit";
}

// The focus chain is a ring, so the walk ends when it is back at first, which must not be null.
// Only the focus policy is looked at: hidden and disabled widgets are listed too, and one without
// an objectName appears as an empty string.
std::vector<std::string> FocusOrderFrom(QWidget* first) {
  std::vector<std::string> order;
  QWidget* widget = first;
  do {
    if (widget->focusPolicy() != Qt::NoFocus) {
      order.push_back(widget->objectName().toStdString());
    }
    widget = widget->nextInFocusChain();
  } while (widget != first);
  return order;
}

QString ScreenReaderName(QWidget* control) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
  // Empty both when the control has no accessible interface and when that interface gives no name.
  return reader != nullptr ? reader->text(QAccessible::Name) : QString();
}

// Imitates the keyboard's auto-repeat as release and press pairs between one real press and one
// real release. With repeats = 3 the control gets four presses and four releases, of which only
// the first press and the last release are not marked as repeats.
void HoldKeyDown(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers,
                 int repeats) {
  // Every key other than Space carries a carriage return as its text, which suits Return and
  // Enter.
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                                            : QStringLiteral("\r");
  QTest::keyPress(control, key, modifiers);
  for (int i = 0; i < repeats; ++i) {
    // The last argument marks the event as an auto-repeat, by which a control can tell it from a
    // new key stroke.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, true);
    // sendEvent delivers at once and does not take ownership, so an event on the stack will do. It
    // goes to the control itself, wherever the focus is.
    QApplication::sendEvent(control, &release);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, true);
    QApplication::sendEvent(control, &press);
  }
  QTest::keyRelease(control, key, modifiers);
}

}  // namespace vantor::testing
