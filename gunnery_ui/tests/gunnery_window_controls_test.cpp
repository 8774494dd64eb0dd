// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The window as designed: every control's name, container, kind, caption,
// placement, font and colours; the focus order and accessible names;
// and that no caption is clipped with the fonts Linux has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <iterator>
#include <string>
#include <vector>

#include "common/result.h"
#include "gunnery/load_card_data.h"
#include "gunnery_ui/tests/gunnery_window_fixture.h"
#include "gunnery_ui/up_down.h"
#include "ui_common/fonts.h"
#include "ui_common/layout_table.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

using GunneryWindowControlsTest = GunneryWindowFixture;

// One row of the design. The position counts from the top left corner of the container, as a child
// widget's geometry does in Qt: optFiringShip_0 at 120, 300 inside Frame1 at 120, 120 stands 240,
// 420 twips from the corner of the window. A control moved to another container therefore needs
// new numbers as well as a new container name.
struct Placed {
  const char* name;
  const char* container;
  // The exact class name with its namespace, as the meta-object gives it; a subclass with its own
  // meta-object would not match.
  const char* kind;
  // Null leaves the caption unchecked, as for udGunPower; an empty string demands that the control
  // shows no text.
  const char* caption;
  int left, top, width, height;  // twips
};

// The placement test and the clipping test both walk this table, so a control added here gets both
// checks. lblReshuffle covers Frame5 whole: both start 120 from the left and are 5415 wide, and
// both end at 3855 (3060 + 795 and 3120 + 735).
const Placed kControls[] = {
    {"Frame1", "frmMain", "QGroupBox", "Firing Ship Type", 120, 120, 1875,
     1875},
    {"optFiringShip_0", "Frame1", "QRadioButton", "Battleship (BB)", 120, 300,
     1695, 315},
    {"optFiringShip_1", "Frame1", "QRadioButton", "Heavy Cruiser (CA)", 120,
     660, 1695, 315},
    {"optFiringShip_2", "Frame1", "QRadioButton", "Light Cruiser (CL)", 120,
     1020, 1695, 315},
    {"optFiringShip_3", "Frame1", "QRadioButton", "Destroyer (DD)", 120, 1380,
     1695, 315},
    {"Frame2", "frmMain", "QGroupBox", "Target Ship Type", 2160, 120, 1875,
     1875},
    {"optTargetShip_0", "Frame2", "QRadioButton", "Battleship (BB)", 120, 300,
     1695, 315},
    {"optTargetShip_1", "Frame2", "QRadioButton", "Heavy Cruiser (CA)", 120,
     660, 1695, 315},
    {"optTargetShip_2", "Frame2", "QRadioButton", "Light Cruiser (CL)", 120,
     1020, 1695, 315},
    {"optTargetShip_3", "Frame2", "QRadioButton", "Destroyer (DD)", 120, 1380,
     1695, 315},
    {"Frame3", "frmMain", "QGroupBox", "Target Range", 4200, 120, 1335, 1875},
    {"optRange_0", "Frame3", "QRadioButton", "Short", 240, 360, 1035, 255},
    {"optRange_1", "Frame3", "QRadioButton", "Medium", 240, 720, 1035, 255},
    {"optRange_2", "Frame3", "QRadioButton", "Long", 240, 1080, 1035, 255},
    {"Frame4", "frmMain", "QGroupBox", "Gunnery Factor", 120, 2160, 1575, 795},
    {"txtGunPower", "Frame4", "QLineEdit", "", 120, 300, 1065, 285},
    {"udGunPower", "Frame4", "vantor::UpDown", nullptr, 1200, 300, 225, 285},
    {"cmdDrawCard", "frmMain", "QPushButton", "DRAW", 1860, 2160, 1755, 795},
    {"cmdShuffle", "frmMain", "QPushButton", "Shuffle", 3780, 2160, 1755, 795},
    {"Frame5", "frmMain", "QGroupBox", "Result", 120, 3120, 5415, 735},
    {"lblHitBoxes", "Frame5", "QLabel", "Hit Boxes", 30, 300, 720, 255},
    {"txtHullBoxes", "Frame5", "QLineEdit", "", 780, 240, 795, 315},
    {"lblSpecial", "Frame5", "QLabel", "Special Damage", 2040, 300, 1215, 195},
    {"txtSpecial", "Frame5", "QLineEdit", "", 3300, 240, 1995, 315},
    {"lblReshuffle", "frmMain", "QLabel", "R e s h u f f l e", 120, 3060, 5415,
     795},
};

// The checks of a row run under its name, so a failure tells which control is wrong. A missing
// control or parent ends the test at once, because the lines after it use the pointer; other
// mismatches are gathered over the whole table.
TEST_F(GunneryWindowControlsTest, EveryControlSitsWhereTheWindowWasDesigned) {
  Open();
  for (const Placed& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* widget = Find<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), c.kind);
    ASSERT_NE(widget->parentWidget(), nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), c.container);
    if (c.caption != nullptr) {
      EXPECT_EQ(CaptionOf(widget), c.caption);
    }
    EXPECT_EQ(widget->geometry(), TwipsRect(c.left, c.top, c.width, c.height));
  }
}

TEST_F(GunneryWindowControlsTest, FontsAndColoursAsDesigned) {
  Open();
  for (const char* name : {"cmdDrawCard", "cmdShuffle"}) {
    SCOPED_TRACE(name);
    const QFont font = Button(name)->font();
    // QFont keeps the family that was asked for, while QFontInfo tells the one the system really
    // found. Checking the latter against the fallback list lets the test pass on a machine without
    // MS Sans Serif, but not with an arbitrary substitute.
    EXPECT_TRUE(FallbackFamilies(QStringLiteral("MS Sans Serif"))
                    .contains(QFontInfo(font).family()));
    EXPECT_EQ(font.pointSizeF(), 18.0);
    EXPECT_TRUE(font.bold());
  }
  auto* banner = Find<QLabel>("lblReshuffle");
  EXPECT_TRUE(FallbackFamilies(QStringLiteral("Arial Black"))
                  .contains(QFontInfo(banner->font()).family()));
  // 27.75 has an exact binary form, as 18.0 and 8.0 have, so these floating-point sizes can be
  // compared with plain equality.
  EXPECT_EQ(banner->font().pointSizeF(), 27.75);
  EXPECT_TRUE(banner->font().bold());
  EXPECT_EQ(banner->alignment(), Qt::AlignCenter);
  // Only the presence of a frame is asked here; the screenshot test pins down its shape, shadow
  // and width.
  EXPECT_NE(banner->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(128, 0, 0));
  EXPECT_EQ(banner->palette().color(QPalette::WindowText), QColor(192, 192, 0));
  // The alignment is a set of flags, so the test picks out the horizontal one and leaves the
  // vertical one free.
  for (const char* name : {"lblHitBoxes", "lblSpecial"}) {
    EXPECT_TRUE(Find<QLabel>(name)->alignment() & Qt::AlignRight) << name;
  }
  // The base font is 8-point Arial, or Liberation Sans where Arial is not.
  const QFontInfo base(Box("txtGunPower")->font());
  EXPECT_TRUE(base.family() == "Arial" || base.family() == "Liberation Sans")
      << base.family().toStdString();
  EXPECT_EQ(Box("txtGunPower")->font().pointSizeF(), 8.0);
}

// With the fonts at hand, every caption fits inside its control.
TEST_F(GunneryWindowControlsTest, NoCaptionIsClipped) {
  Open();
  for (const Placed& c : kControls) {
    QWidget* widget = Find<QWidget>(c.name);
    if (qobject_cast<QLineEdit*>(widget) != nullptr || c.caption == nullptr) {
      continue;  // no caption of its own
    }
    EXPECT_TRUE(CaptionFits(*widget));
  }
}

// The special texts of the card files that come with the program (copied
// beside the executables) fit the special damage box without scrolling.
TEST_F(GunneryWindowControlsTest, TheShippedSpecialTextsFitTheirBox) {
  // The card files are looked for in the directory of the test executable; encodeName turns the Qt
  // path into the bytes the file system uses.
  const Result<CardTable> shipped = LoadCardData(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  // Without card data there is nothing to measure, so the test is skipped with the loader's error
  // rather than failed.
  if (!shipped) GTEST_SKIP() << shipped.error();
  Open();
  QLineEdit* box = Box("txtSpecial");
  QStyleOptionFrame frame;
  frame.initFrom(box);
  // initFrom fills in the rectangle, state and palette but not the frame width, which starts at 0.
  // Left so, the contents rectangle could count the frame as room for text.
  frame.lineWidth =
      box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
  // Qt leaves two pixels beside the text inside the contents.
  const int room =
      box->style()
          ->subElementRect(QStyle::SE_LineEditContents, &frame, box)
          .width() -
      4;
  // Cards are numbered from 1, so the inner loop includes kCardsPerDeck itself. A text that is too
  // long does not stop the loops, and each one that fails is printed.
  for (ShipType t : kAllShipTypes) {
    for (int card = 1; card <= kCardsPerDeck; ++card) {
      const QString text =
          QString::fromStdString(shipped.value().Card(card, t).SpecialText());
      EXPECT_LE(box->fontMetrics().horizontalAdvance(text), room)
          << text.toStdString();
    }
  }
}

TEST_F(GunneryWindowControlsTest, FocusOrderFollowsTheDesign) {
  Open();
  // This is not the reading order of the window: DRAW comes first though it stands below the
  // option groups, and Shuffle comes between the factor and the result boxes. Comparing whole
  // vectors also catches a control that is missing or one too many.
  const char* const order[] = {
      "cmdDrawCard",     "optFiringShip_0", "optFiringShip_1",
      "optFiringShip_2", "optFiringShip_3", "optTargetShip_0",
      "optTargetShip_1", "optTargetShip_2", "optTargetShip_3",
      "optRange_0",      "optRange_1",      "optRange_2",
      "txtGunPower",     "udGunPower",      "cmdShuffle",
      "txtHullBoxes",    "txtSpecial"};
  // Every control that can take the focus at all, in chain order. (Qt lets
  // Tab stop once in a group of options, on the selected one; the arrow
  // keys move within the group, in this order.)
  EXPECT_EQ(FocusOrderFrom(Button("cmdDrawCard")),
            std::vector<std::string>(std::begin(order), std::end(order)));
  // Standing in the chain does not show which keys reach a control, so the Tab bit of the policy
  // is checked apart.
  EXPECT_NE(Find<QWidget>("udGunPower")->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(GunneryWindowControlsTest, EveryTextBoxTellsAScreenReaderItsName) {
  Open();
  // The factor box is named after its frame's caption, the two result boxes after the labels at
  // their left.
  const struct {
    const char* box;
    const char* name;
  } cases[] = {{"txtGunPower", "Gunnery Factor"},
               {"txtHullBoxes", "Hit Boxes"},
               {"txtSpecial", "Special Damage"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenReaderName(Box(c.box)), c.name) << c.box;
  }
  // The buddy ties a label to its box, a link that the spoken name alone does not prove.
  EXPECT_EQ(Find<QLabel>("lblHitBoxes")->buddy(), Box("txtHullBoxes"));
  EXPECT_EQ(Find<QLabel>("lblSpecial")->buddy(), Box("txtSpecial"));
}

}  // namespace
}  // namespace vantor::testing
