// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The factor's up-down control (udGunPower): stepping the factor box
// within 0..60 by arrows and keys.
#include "gunnery_ui/up_down.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include "gunnery_ui/tests/gunnery_window_fixture.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

using UpDownTest = GunneryWindowFixture;

TEST_F(UpDownTest, WritesNothingWhenTheWindowOpens) {
  Open();
  EXPECT_EQ(Box("txtGunPower")->text(), "");
}

TEST_F(UpDownTest, StepsTheBoxNumberWithinZeroToSixty) {
  // Each case is one click; only the sign of steps matters, picking the arrow. Spaces around a
  // number are ignored, and "5.0" and "1E1" count as the whole numbers 5 and 10. "5.5" and "abc"
  // count as the minimum 0, so Up gives 1 and Down stays at 0.
  const struct {
    const char* before;
    int steps;
    const char* after;
  } cases[] = {
      {"", 1, "1"},    {"", -1, "0"},     {"7", 1, "8"},   {"7", -1, "6"},
      {"59", 1, "60"}, {"60", 1, "60"},   {"1", -1, "0"},  {"0", -1, "0"},
      {"00", 1, "1"},  {" 12 ", 1, "13"}, {"5.0", 1, "6"}, {"5.5", 1, "1"},
      {"abc", 1, "1"}, {"abc", -1, "0"},  {"1E1", 1, "11"},
      // A whole number beyond the bounds (typed: the arrows never write
      // one) steps to the nearer bound with either arrow.
      {"75", 1, "60"}, {"75", -1, "60"},  {"61", 1, "60"}, {"61", -1, "60"},
      {"1E3", -1, "60"}, {"-3", 1, "0"},  {"-3", -1, "0"}, {"-1", 1, "0"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.before + "' by " +
                 std::to_string(c.steps));
    // Setting the text afresh keeps the cases independent, though they share one window.
    Box("txtGunPower")->setText(QString::fromLatin1(c.before));
    QToolButton* arrow =
        Arrow(c.steps > 0 ? "Up" : "Down");
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(Box("txtGunPower")->text(), c.after);
  }
}

TEST_F(UpDownTest, TheUpperArrowCountsUp) {
  Open();
  auto* up_down = Find<UpDown>("udGunPower");
  Box("txtGunPower")->setText("30");
  // Both points lie two pixels inside the control's edge. Asking for the child at a point, not for
  // an arrow by name, makes the test check where the buttons really stand.
  const QPoint upper(up_down->width() / 2, 2);
  const QPoint lower(up_down->width() / 2, up_down->height() - 3);
  QTest::mouseClick(up_down->childAt(upper), Qt::LeftButton);
  EXPECT_EQ(Box("txtGunPower")->text(), "31");
  // Two clicks take 31 past the starting 30 to 29, so the lower arrow is seen to count down.
  QTest::mouseClick(up_down->childAt(lower), Qt::LeftButton);
  QTest::mouseClick(up_down->childAt(lower), Qt::LeftButton);
  EXPECT_EQ(Box("txtGunPower")->text(), "29");
}

TEST_F(UpDownTest, ArrowKeysStepInTheBoxAndOnTheControl) {
  Open();
  QWidget* up_down = Find<UpDown>("udGunPower");
  for (QWidget* target : {static_cast<QWidget*>(Box("txtGunPower")), up_down}) {
    SCOPED_TRACE(target->objectName().toStdString());
    Box("txtGunPower")->setText("10");
    // 10 goes to 11, 12 and back to 11. The uneven presses tell failures apart: with Up ignored
    // the box would end at 9, with Down ignored at 12.
    QTest::keyClick(target, Qt::Key_Up);
    QTest::keyClick(target, Qt::Key_Up);
    QTest::keyClick(target, Qt::Key_Down);
    EXPECT_EQ(Box("txtGunPower")->text(), "11");
  }
}

TEST_F(UpDownTest, ShowsWhenItHasTheFocus) {
  GunneryWindow& window = Open();
  // A widget has the keyboard focus only while its window is active, so this must come before the
  // focus checks.
  MakeActive(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* up_down = Find<UpDown>("udGunPower");
  // The baseline has to be taken before the control gets the focus; the last comparison expects
  // exactly this picture back once the focus has moved to the box.
  const QImage unfocused = up_down->grab().toImage();
  up_down->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(up_down->hasFocus());
  EXPECT_NE(up_down->grab().toImage(), unfocused);
  Box("txtGunPower")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(up_down->grab().toImage(), unfocused);
}

TEST_F(UpDownTest, SteppingRunsTheEnablingRule) {
  Open();
  Select(kDD, kDD, kShort);
  // The empty box counts as 0 and cannot go lower, yet the step still writes. The button turning
  // on after the next click shows that a stepped number reaches the rule without any typing.
  QTest::mouseClick(Arrow("Down"), Qt::LeftButton);  // writes "0"
  EXPECT_FALSE(Button("cmdDrawCard")->isEnabled());
  QTest::mouseClick(Arrow("Up"), Qt::LeftButton);
  EXPECT_EQ(Box("txtGunPower")->text(), "1");
  EXPECT_TRUE(Button("cmdDrawCard")->isEnabled());
}

}  // namespace
}  // namespace vantor::testing
