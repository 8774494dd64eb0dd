// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Named and placed controls, option arrays, and the frame look.
#include "ui_common/controls.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <utility>
#include <vector>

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
  QGroupBox* frame = Frame(&window, "Frame1", QStringLiteral("Rules Set"),
                           QRect(8, 8, 93, 65));
  const std::array<CaptionAndPlace, 2> options = {{
      {QStringLiteral("Basic"), QRect(8, 16, 49, 21)},
      {QStringLiteral("Standard"), QRect(8, 36, 65, 21)},
  }};
  QButtonGroup* group = OptionGroup(frame, "optRules", options);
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

// The window's handler hears of every option selected, whoever selects it,
// with its group and index, and the buttons come in the order of their ids.
TEST(ControlsTest, OptionGroupsTellTheSelectedOptionWhoeverSelectsIt) {
  QWidget window;
  QGroupBox* frame = Frame(&window, "Frame1", QStringLiteral("Rules Set"),
                           QRect(8, 8, 93, 65));
  QButtonGroup* group =
      OptionGroup(frame, "optRules",
                  {{QStringLiteral("Basic"), QRect(8, 16, 49, 21)},
                   {QStringLiteral("Standard"), QRect(8, 36, 65, 21)}});
  std::vector<std::pair<QButtonGroup*, int>> heard;
  ConnectOptionGroups({group}, &window, [&](QButtonGroup* from, int index) {
    heard.emplace_back(from, index);
  });
  group->button(1)->setChecked(true);  // from code: no click
  group->button(0)->click();
  EXPECT_EQ(heard, (std::vector<std::pair<QButtonGroup*, int>>{{group, 1},
                                                               {group, 0}}));
  EXPECT_EQ(OptionButtons(group),
            (QList<QWidget*>{group->button(0), group->button(1)}));
}

// A label names its box for Alt and shows a caption too wide for it
// smaller rather than cut; a caption that fits keeps the window's font.
TEST(ControlsTest, ALabelShrinksOnlyACaptionTooWideForIt) {
  QWidget window;
  QLineEdit* box = EntryBox(&window, "txtSector", QRect(100, 8, 80, 21),
                            QStringLiteral("Sector"));
  EXPECT_EQ(box->accessibleName(), "Sector");
  const QString caption =
      QStringLiteral("Sector # on Battle Movement Display:");
  const int needed = QFontMetrics(window.font()).horizontalAdvance(caption);
  QLabel* fits =
      LabelFor(box, "Label1", caption, QRect(0, 8, needed, 13), Qt::AlignRight);
  QLabel* narrow = LabelFor(box, "Label2", caption,
                            QRect(0, 30, needed * 3 / 4, 13), Qt::AlignRight);
  EXPECT_EQ(fits->buddy(), box);
  EXPECT_EQ(fits->font(), window.font());
  EXPECT_LT(narrow->font().pointSizeF(), window.font().pointSizeF());
  EXPECT_LE(narrow->fontMetrics().horizontalAdvance(caption), needed * 3 / 4);
  EXPECT_EQ(fits->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

// The caption sits on the frame's top border line.
TEST(ControlsTest, TheCaptionSitsOnTheFramesTopBorderLine) {
  QWidget window;
  window.resize(200, 140);
  QGroupBox* frame = Frame(&window, "Frame3", QStringLiteral("Target Range"),
                           QRect(8, 8, 89, 125));
  ApplyFrameLook(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_TRUE(testing::CaptionOnTopBorderLine(*frame));
}

// Qt's own group box puts the caption above the frame: the check tells.
TEST(ControlsTest, WithoutTheLookTheCaptionIsNotOnTheLine) {
  QWidget window;
  window.resize(200, 140);
  QGroupBox* frame = Frame(&window, "Frame3", QStringLiteral("Target Range"),
                           QRect(8, 8, 89, 125));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(testing::CaptionOnTopBorderLine(*frame));
}

}  // namespace
}  // namespace vantor
