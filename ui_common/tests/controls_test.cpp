// Named and placed controls, option arrays, and the frame look.
#include "ui_common/controls.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <array>

#include "ui_common/testing/frame_look.h"

namespace vantor {
namespace {

TEST(ControlsTest, PlacedNamesAndPlacesAControl) {
  QWidget window;
  auto* label = Placed(new QLabel(QStringLiteral("Hit Boxes"), &window),
                       QStringLiteral("lblHitBoxes"), QRect(4, 20, 45, 17));
  EXPECT_EQ(label->objectName(), "lblHitBoxes");
  EXPECT_EQ(label->geometry(), QRect(4, 20, 45, 17));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblHitBoxes")), label);
  EXPECT_EQ(ArrayName(QStringLiteral("Label1"), 8), "Label1_8");
}

TEST(ControlsTest, AnOptionArrayIsOneGroupIndexedAsDesigned) {
  QWidget window;
  QGroupBox* frame = Frame(&window, QStringLiteral("Frame1"),
                           QStringLiteral("Rules Set"), QRect(8, 8, 93, 65));
  const std::array<CaptionAndPlace, 2> options = {{
      {QStringLiteral("Basic"), QRect(8, 16, 49, 21)},
      {QStringLiteral("Standard"), QRect(8, 36, 65, 21)},
  }};
  QButtonGroup* group = OptionGroup(frame, QStringLiteral("optRules"), options);
  EXPECT_EQ(frame->objectName(), "Frame1");
  EXPECT_EQ(frame->title(), "Rules Set");
  EXPECT_EQ(group->objectName(), "optRules");
  ASSERT_EQ(group->buttons().size(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* option = qobject_cast<QRadioButton*>(group->button(i));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->objectName(), ArrayName(QStringLiteral("optRules"), i));
    EXPECT_EQ(option->parentWidget(), frame);
    EXPECT_EQ(option->text(), options[i].caption);
    EXPECT_EQ(option->geometry(), options[i].place);
  }
  EXPECT_TRUE(group->exclusive());
}

// The caption sits on the frame's top border line.
TEST(ControlsTest, TheCaptionSitsOnTheFramesTopBorderLine) {
  QWidget window;
  window.resize(200, 140);
  QGroupBox* frame = Frame(&window, QStringLiteral("Frame3"),
                           QStringLiteral("Target Range"), QRect(8, 8, 89, 125));
  ApplyFrameLook(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_TRUE(testing::CaptionOnTopBorderLine(*frame));
}

// Qt's own group box puts the caption above the frame: the check tells.
TEST(ControlsTest, WithoutTheLookTheCaptionIsNotOnTheLine) {
  QWidget window;
  window.resize(200, 140);
  QGroupBox* frame = Frame(&window, QStringLiteral("Frame3"),
                           QStringLiteral("Target Range"), QRect(8, 8, 89, 125));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(testing::CaptionOnTopBorderLine(*frame));
}

}  // namespace
}  // namespace vantor
