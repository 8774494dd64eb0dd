// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The page's number pad types into the focused text box as a keyboard does:
// each case types the same keys into two like boxes, one with the pad's
// keys, one with QTest's key clicks, and both end alike, validation,
// textEdited and Enter included. With no text box focused a key does
// nothing.
#include "ui_common/internal/pad_key.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <memory>

#include "ui_common/testing/window_toolkit.h"

namespace vantor {
namespace {

// A window as the programs' are: a text box, a button beside it (a dialog's
// default button, which Enter in the box presses unless the box takes it).
struct PadWindow {
  explicit PadWindow(QValidator* validator) {
    auto* layout = new QHBoxLayout(&window);
    box = new QLineEdit(&window);
    box->setValidator(validator);
    button = new QPushButton(QStringLiteral("Go"), &window);
    button->setDefault(true);
    layout->addWidget(box);
    layout->addWidget(button);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing::MakeActive(&window);
    box->setFocus();
  }
  QDialog window;
  QLineEdit* box;
  QPushButton* button;
};

// A pad key as a keyboard types it.
void KeyboardClick(QWidget* box, const QString& key) {
  if (key == QLatin1String("Backspace")) {
    QTest::keyClick(box, Qt::Key_Backspace);
  } else if (key == QLatin1String("Enter")) {
    QTest::keyClick(box, Qt::Key_Return);
  } else {
    QTest::keyClick(box, key.front().toLatin1());
  }
}

// What a box shows and has signalled after the keys.
struct Outcome {
  QString text;
  qsizetype edits;
  qsizetype enters;
  qsizetype clicks;
  bool operator==(const Outcome&) const = default;
};

template <class Type>
Outcome TypeInto(std::unique_ptr<QValidator> validator, const QStringList& keys,
                 Type type) {
  PadWindow pad(validator.get());
  QSignalSpy edits(pad.box, &QLineEdit::textEdited);
  QSignalSpy enters(pad.box, &QLineEdit::returnPressed);
  QSignalSpy clicks(pad.button, &QPushButton::clicked);
  for (const QString& key : keys) type(pad.box, key);
  return {pad.box->text(), edits.count(), enters.count(), clicks.count()};
}

struct PadCase {
  const char* name;
  // Makes the box's validator, or null for none.
  std::unique_ptr<QValidator> (*validator)();
  QStringList keys;
  Outcome expected;
};

std::unique_ptr<QValidator> NoValidator() { return nullptr; }
std::unique_ptr<QValidator> OneToTwenty() {
  return std::make_unique<QIntValidator>(1, 20);
}

class PadKeyTypes : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadKeyTypes, AsTheKeyboardTypes) {
  const PadCase& c = GetParam();
  const Outcome padded = TypeInto(c.validator(), c.keys, [](QLineEdit*, const QString& key) {
    EXPECT_TRUE(TypePadKey(key)) << key.toStdString();
  });
  const Outcome typed = TypeInto(c.validator(), c.keys, KeyboardClick);
  EXPECT_EQ(padded, typed);
  EXPECT_EQ(padded, c.expected) << padded.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , PadKeyTypes,
    ::testing::Values(
        // Every character key of the pad, in a box that takes anything.
        PadCase{"EveryCharacter", NoValidator,
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "-"},
                {"1234567890.-", 12, 0, 0}},
        PadCase{"BackspaceDeletesTheLastCharacter", NoValidator,
                {"5", "2", "Backspace", "3"}, {"53", 4, 0, 0}},
        PadCase{"BackspaceInAnEmptyBoxChangesNothing", NoValidator,
                {"Backspace"}, {"", 0, 0, 0}},
        // The box's own validator refuses what it refuses from a keyboard.
        PadCase{"TheValidatorRefusesAThirdDigit", OneToTwenty,
                {"1", "5", "7"}, {"15", 2, 0, 0}},
        PadCase{"TheValidatorRefusesAPointAndAMinus", OneToTwenty,
                {".", "-", "9"}, {"9", 1, 0, 0}},
        // Enter in a box that takes it: returnPressed, which the windows
        // answer; the dialog's default button is pressed too, as by a
        // keyboard.
        PadCase{"EnterIsPressedInTheBox", NoValidator, {"7", "Enter"},
                {"7", 1, 1, 1}},
        // Text the validator finds unfinished: no returnPressed, as typed.
        PadCase{"EnterOnUnacceptableText", OneToTwenty, {"Enter"},
                {"", 0, 0, 1}}),
    [](const ::testing::TestParamInfo<PadCase>& info) {
      return std::string(info.param.name);
    });

TEST(PadKey, NothingHappensWithoutAFocusedTextBox) {
  PadWindow pad(nullptr);
  pad.button->setFocus();
  QSignalSpy clicks(pad.button, &QPushButton::clicked);
  for (const char* key : {"5", "Enter", "Backspace"}) {
    EXPECT_FALSE(TypePadKey(QString::fromLatin1(key))) << key;
  }
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(pad.box->text(), QString());

  pad.window.hide();
  EXPECT_FALSE(TypePadKey(QStringLiteral("5")));
}

TEST(PadKey, AKeyThePadHasNotIsRefused) {
  PadWindow pad(nullptr);
  QSignalSpy edits(pad.box, &QLineEdit::textEdited);
  for (const char* key : {"a", "12", "", "Tab", "+"}) {
    EXPECT_FALSE(TypePadKey(QString::fromLatin1(key))) << key;
  }
  EXPECT_EQ(pad.box->text(), QString());
  EXPECT_EQ(edits.count(), 0);
}

}  // namespace
}  // namespace vantor
