// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// MovementWindow as designed: caption, border, size, controls, fonts,
// colours, focus order and accessible names; and every text shows
// whole.

#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "movement_ui/tests/movement_window_fixture.h"
#include "ui_common/fonts.h"
#include "ui_common/layout_table.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

using MovementWindowControlsTest = MovementWindowFixture;

// Pins down what the player sees of the window as a whole before looking at its controls: the
// fixture has already opened and shown it, so the size, the window flags and the position are
// those of a window on screen.
TEST_F(MovementWindowControlsTest, WindowAsDesigned) {
  EXPECT_EQ(window_->objectName(), "frmBattleMovement");
  EXPECT_EQ(window_->windowTitle(),
            "Vantor - Battle Movemnt Display Results Generator");
  EXPECT_EQ(window_->size(), QSize(601, 294));
  // Equal minimum and maximum sizes leave nothing to drag: the window is fixed at 601 by 294,
  // which is also why it must not offer a maximize button.
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  const Qt::WindowFlags flags = window_->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // frameGeometry takes in the title bar and borders, which size() leaves out. A screen of exactly
  // 601 by 294 would therefore take the other branch wherever the window has a frame.
  if (screen.width() >= window_->frameGeometry().width() &&
      screen.height() >= window_->frameGeometry().height()) {
    // Halving odd widths and heights rounds, so the two centres may be one pixel apart.
    // manhattanLength adds the x and y differences: one pixel off in one direction passes, one
    // pixel off in both gives 2 and fails.
    EXPECT_LE((window_->frameGeometry().center() - screen.center())
                  .manhattanLength(),
              1);
  } else {
    // A screen smaller than the window (movement_ui.OnASmallScreen): the
    // title bar, and so the top left, stay on it.
    EXPECT_EQ(window_->frameGeometry().topLeft(), screen.topLeft());
  }
}

// Checks each control against one row of a table, by object name. A control moved in the design
// needs its row changed here too, and one moved into another frame needs a new container and a new
// placement.
TEST_F(MovementWindowControlsTest,
       EveryControlSitsWhereTheWindowWasDesigned) {
  const struct {
    // The object name is the key that the other window tests look controls up by as well, so
    // renaming a control breaks more than this table.
    const char* name;
    const char* container;
    // Compared with the class name in the meta object, which is the control's own class and not a
    // base. That is why the hexagon's row spells out its namespace.
    const char* kind;
    // nullptr skips the caption check, as for picHex, which has none to compare; an empty string
    // is still compared.
    const char* caption;
    // Relative to the container, as QWidget::geometry is relative to the parent. At 15 twips to a
    // pixel, picHex's 1695 by 1620 twips come to 113 by 108 pixels, the size hex_view_test.cpp
    // gives its hexagon.
    QRect placement;
  } controls[] = {
      {"Frame1", "frmBattleMovement", "QGroupBox", "Rules Set",
       TwipsRect(120, 120, 1395, 975)},
      {"optRules_0", "Frame1", "QRadioButton", "Basic",
       TwipsRect(120, 240, 735, 315)},
      {"optRules_1", "Frame1", "QRadioButton", "Standard",
       TwipsRect(120, 540, 975, 315)},
      {"Frame4", "frmBattleMovement", "QGroupBox", "Ship Size",
       TwipsRect(1620, 120, 1395, 975)},
      {"optShip_0", "Frame4", "QRadioButton", "Light",
       TwipsRect(120, 240, 915, 315)},
      {"optShip_1", "Frame4", "QRadioButton", "Heavy",
       TwipsRect(120, 540, 915, 315)},
      {"Frame5", "frmBattleMovement", "QGroupBox", "Japanese Mission",
       TwipsRect(3120, 120, 1755, 975)},
      {"optMission_0", "Frame5", "QRadioButton", "Bombardment",
       TwipsRect(180, 240, 1455, 315)},
      {"optMission_1", "Frame5", "QRadioButton", "Attack Trnspts",
       TwipsRect(180, 540, 1455, 315)},
      {"Frame3", "frmBattleMovement", "QGroupBox", "Forces Information",
       TwipsRect(120, 1260, 4755, 3015)},
      {"Label1_0", "Frame3", "QLabel",
       "Sector # on Battle Movement Display:", TwipsRect(60, 420, 2775, 195)},
      {"txtSector", "Frame3", "QLineEdit", "", TwipsRect(2940, 360, 1575, 315)},
      {"Label2", "Frame3", "QLabel",
       "Zone # on Map Board:", TwipsRect(1140, 840, 1695, 195)},
      {"txtZone", "Frame3", "QLineEdit", "", TwipsRect(2940, 780, 1575, 315)},
      {"Label1_1", "Frame3", "QLabel",
       "HF Size Value or # Ships in Jpns Fmtn:", TwipsRect(60, 1260, 2775, 195)},
      {"txtJapShips", "Frame3", "QLineEdit", "", TwipsRect(2940, 1200, 1575, 315)},
      {"Label1_2", "Frame3", "QLabel",
       "Distance to Ref Ship:", TwipsRect(960, 1680, 1875, 195)},
      {"txtDistRef", "Frame3", "QLineEdit", "", TwipsRect(2940, 1620, 1575, 315)},
      {"Label1_6", "Frame3", "QLabel",
       "Dist to SZ or SE Edge:", TwipsRect(960, 2100, 1875, 195)},
      {"txtDistZone", "Frame3", "QLineEdit", "", TwipsRect(2940, 2040, 1575, 315)},
      {"Label1_8", "Frame3", "QLabel",
       "# US Ships in VTR:", TwipsRect(960, 2520, 1875, 195)},
      {"txtUSShips", "Frame3", "QLineEdit", "", TwipsRect(2940, 2460, 1575, 315)},
      {"Frame2", "frmBattleMovement", "QGroupBox", "Results",
       TwipsRect(4980, 120, 3915, 3555)},
      {"Label1_4", "Frame2", "QLabel",
       "Die Roll Result:", TwipsRect(180, 360, 1155, 195)},
      {"txtDieRoll", "Frame2", "QLineEdit", "", TwipsRect(180, 600, 1695, 1620)},
      {"Label1_3", "Frame2", "QLabel",
       "Hex Side Facing Info:", TwipsRect(1980, 360, 1575, 195)},
      {"picHex", "Frame2", "vantor::HexView", nullptr,
       TwipsRect(1980, 600, 1695, 1620)},
      {"Label1_5", "Frame2", "QLabel",
       "Movement Orders:", TwipsRect(180, 2280, 1335, 195)},
      {"txtOrders", "Frame2", "QLineEdit", "", TwipsRect(180, 2520, 3495, 855)},
      {"cmdGet", "frmBattleMovement", "QPushButton", "Get Result",
       TwipsRect(5040, 3780, 3855, 510)},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    QWidget* control = Find<QWidget>(c.name);
    // Stops here if the name is not found, because the checks below go through the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), c.container);
    EXPECT_STREQ(control->metaObject()->className(), c.kind);
    if (c.caption != nullptr) {
      EXPECT_EQ(CaptionOf(control), c.caption);
    }
    EXPECT_EQ(control->geometry(), c.placement);
    // isVisible is true only when the ancestors are shown too, so this relies on the fixture
    // having shown the window.
    EXPECT_TRUE(control->isVisible());
  }
}

// Only the horizontal flag is tested, so the vertical alignment may be anything. A frame without
// labels would pass unnoticed here; the placement test above is what requires them to exist.
TEST_F(MovementWindowControlsTest, LabelsAlignedAsDesigned) {
  for (QLabel* label : Find<QGroupBox>("Frame3")->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
  }
  for (QLabel* label : Find<QGroupBox>("Frame2")->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
  }
}

TEST_F(MovementWindowControlsTest, ResultBoxesAsDesigned) {
  const struct {
    const char* name;
    int point_size;
    QStringList faces;  // the design's face or the one standing in for it
  } boxes[] = {
      {"txtDieRoll", 72, {"Arial Narrow", "Liberation Sans Narrow"}},
      {"txtOrders", 36, {"Arial", "Liberation Sans"}},
  };
  // The fonts come with the first result.
  Box("txtSector")->setText("5");
  // With the made-up tables, a roll of 4 in sector 5 gives the orders "4L5", short enough to be
  // shown at the full 36 points.
  SetDice({4});
  ClickGetResult();
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    QLineEdit* box = Box(b.name);
    EXPECT_TRUE(box->isReadOnly());
    // The mask drops the vertical bits, which alignment() returns together with the horizontal
    // ones.
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 0, 192));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(box->font().pointSize(), b.point_size);
    EXPECT_TRUE(box->font().bold());
    // QFontInfo gives the family really used for drawing, while font().family() would only repeat
    // the one asked for. The face differs with the fonts installed, hence a list.
    EXPECT_TRUE(b.faces.contains(QFontInfo(box->font()).family()))
        << QFontInfo(box->font()).family().toStdString();
  }
  const QFont button = Find<QPushButton>("cmdGet")->font();
  // A fractional size, so it is read with pointSizeF; pointSize returns a whole number and could
  // not tell 14.25 from 14.
  EXPECT_EQ(button.pointSizeF(), 14.25);
  EXPECT_TRUE(button.bold());
  EXPECT_TRUE(button.italic());
  EXPECT_TRUE(FallbackFamilies(QStringLiteral("Verdana"))
                  .contains(QFontInfo(button).family()));
}

// Walks the focus chain from the first rules option to the Get Result button. Standard is selected
// first because the expected chain includes the boxes of the Standard rules.
TEST_F(MovementWindowControlsTest, FocusOrderFollowsTheDesign) {
  SelectStandard();
  // Tab stops at the selected option of each group only (arrow keys move
  // within it), so the chain is walked through every control taking focus.
  const std::vector<std::string> expected = {
      "optRules_0",   "optRules_1", "optShip_0", "optShip_1",   "optMission_0",
      "optMission_1", "txtSector",  "txtZone",   "txtJapShips", "txtDistRef",
      "txtDistZone",  "txtUSShips", "cmdGet"};
  EXPECT_EQ(FocusOrderFrom(Option("optRules", 0)), expected);
  // The result displays take no focus by Tab or by click, so they must not turn up in the chain
  // above either.
  for (const char* name : {"txtDieRoll", "txtOrders", "picHex"}) {
    EXPECT_EQ(Find<QWidget>(name)->focusPolicy(), Qt::NoFocus) << name;
  }
}

// Each entry box gets its name from the label beside it, without the closing colon: "Zone # on Map
// Board:" is read out as "Zone # on Map Board". The buddy link is checked separately, so that a
// right name on a box tied to the wrong label still fails.
TEST_F(MovementWindowControlsTest, EveryTextBoxTellsAScreenReaderItsName) {
  const struct {
    const char* box;
    const char* label;
    const char* name;
  } entries[] = {
      {"txtSector", "Label1_0", "Sector # on Battle Movement Display"},
      {"txtZone", "Label2", "Zone # on Map Board"},
      {"txtJapShips", "Label1_1", "HF Size Value or # Ships in Jpns Fmtn"},
      {"txtDistRef", "Label1_2", "Distance to Ref Ship"},
      {"txtDistZone", "Label1_6", "Dist to SZ or SE Edge"},
      {"txtUSShips", "Label1_8", "# US Ships in VTR"},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.box);
    EXPECT_EQ(Find<QLabel>(e.label)->buddy(), Box(e.box));
    EXPECT_EQ(ScreenReaderName(Box(e.box)), e.name);
  }
  EXPECT_EQ(ScreenReaderName(Box("txtDieRoll")), "Die Roll Result");
  EXPECT_EQ(ScreenReaderName(Box("txtOrders")), "Movement Orders");
  EXPECT_EQ(ScreenReaderName(Hex()), "Hex Side Facing Info");
}

TEST_F(MovementWindowControlsTest, NoCaptionIsClipped) {
  QList<QWidget*> captioned;
  for (QLabel* label : window_->findChildren<QLabel*>()) captioned.append(label);
  for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
    captioned.append(option);
  }
  for (QGroupBox* frame : window_->findChildren<QGroupBox*>()) {
    captioned.append(frame);
  }
  captioned.append(Find<QPushButton>("cmdGet"));
  // Nine labels, six options, five frames and the button. Without this count, a search that found
  // nothing would leave the loop below empty and the test would pass.
  EXPECT_GE(captioned.size(), 9 + 6 + 5 + 1);
  for (QWidget* control : captioned) EXPECT_TRUE(CaptionFits(*control));
}

// How many pixels are lit (red above half) in image within area.
int LitPixels(const QImage& image, const QRect& area) {
  int lit = 0;
  // QRect's bottom() and right() are the last row and column inside it, so both loops include
  // them.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // Red tells text from background in both pictures: the boxes draw white on (0, 0, 192),
      // whose red is 0, and the canvas is white on black. The threshold counts an anti-aliased
      // edge pixel only when it is more than half text.
      if (qRed(image.pixel(x, y)) > 127) ++lit;
    }
  }
  return lit;
}

// The lit pixels of the box's text as shown, and of the same text drawn
// with the same font on a canvas that clips nothing.
std::pair<int, int> ShownAndWholeText(QLineEdit* box) {
  // The box's frame is cut off on all four sides, as its light pixels would otherwise count as
  // text.
  const int frame =
      box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const int shown =
      LitPixels(box->grab().toImage(),
                box->rect().adjusted(frame, frame, -frame, -frame));
  const QFontMetrics metrics(box->font());
  // Leaves 20 pixels around the text on each side, for strokes that reach beyond their advance
  // width.
  QImage canvas(metrics.horizontalAdvance(box->text()) + 40,
                metrics.height() + 40, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  QPainter painter(&canvas);
  painter.setFont(box->font());
  painter.setPen(Qt::white);
  // The y given to drawText is the baseline, so the ascent is added to put the top of the text at
  // the margin.
  painter.drawText(20, 20 + metrics.ascent(), box->text());
  painter.end();
  return {shown, LitPixels(canvas, canvas.rect())};
}

// Compares the lit pixels of each result box with those of the same text drawn unclipped. The
// box's current font is used for both, so orders shown smaller to fit still match, while letters
// cut off at an edge lower the first count.
TEST_F(MovementWindowControlsTest, ResultsShowWhole) {
  struct Case {
    const char* sector;
    bool heavy;
    int roll;
    const char* orders;
  };
  // The Heavy case has to come last: the loop clicks Heavy when asked but never goes back to
  // Light, and "10L3" needs Light. Roll 10, Heavy, sector 17 is the one entry with the long
  // orders.
  for (const Case& c :
       {Case{"3", false, 10, "10L3"}, Case{"17", true, 10, kLongOrders}}) {
    SCOPED_TRACE(c.orders);
    if (c.heavy) Click(Option("optShip", 1));
    Box("txtSector")->setText(c.sector);
    SetDice({c.roll});
    ClickGetResult();
    ASSERT_EQ(Box("txtDieRoll")->text(), QString::number(c.roll));
    ASSERT_EQ(Box("txtOrders")->text(), c.orders);
    for (const char* name : {"txtDieRoll", "txtOrders"}) {
      SCOPED_TRACE(name);
      const auto [shown, whole] = ShownAndWholeText(Box(name));
      // Guards against an empty drawing, since two counts of 0 would agree.
      EXPECT_GT(whole, 100);
      // Allows a twentieth either way for differences in anti-aliasing: of 2000 lit pixels, 100
      // may be missing or extra.
      EXPECT_NEAR(shown, whole, whole / 20);
      // Whatever size it is shown at, the tooltip holds it whole.
      EXPECT_EQ(Box(name)->toolTip(), Box(name)->text());
    }
  }
  // Short orders keep the designed size.
  Hex()->HighlightHexSide(0);
  Click(Option("optShip", 0));
  SetDice({4});
  Box("txtSector")->setText("5");
  ClickGetResult();
  EXPECT_EQ(Box("txtOrders")->font().pointSize(), 36);
}

}  // namespace
}  // namespace vantor::testing
