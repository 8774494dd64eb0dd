// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The controls of the gunnery window as it was designed: their object names,
// captions, placement in twips, fonts, colours and the focus order.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>

#include "gunnery_ui/gunnery_options.h"
#include "gunnery_ui/gunnery_window.h"
#include "gunnery_ui/up_down.h"
#include "ui_common/controls.h"
#include "ui_common/fonts.h"
#include "ui_common/layout_table.h"

namespace vantor {
namespace {

// Twips, relative to the container.
constexpr std::array<int, kShipTypes> kShipOptionTops = {300, 660, 1020, 1380};
constexpr std::array<int, kRangeBands> kRangeOptionTops = {360, 720, 1080};

// The banner: background 0x000080, text 0x00C0C0 (0x00BBGGRR).
constexpr quint32 kBannerBackground = 0x000080;
constexpr quint32 kBannerText = 0x00C0C0;

// The options of one array, all at one left edge, width and height; their
// ids are their places in `choices`.
template <class Choice, std::size_t N>
std::array<CaptionAndPlace, N> OptionColumn(
    const std::array<OptionChoice<Choice>, N>& choices,
    const std::array<int, N>& tops, int left, int width, int height) {
  std::array<CaptionAndPlace, N> options;
  for (std::size_t i = 0; i < N; ++i) {
    options[i] = {QString::fromLatin1(choices[i].caption),
                  TwipsRect(left, tops[i], width, height)};
  }
  return options;
}

QPushButton* BigButton(QWidget* parent, const char* name, const char* caption,
                       const QRect& place) {
  auto* button = Placed(new QPushButton(QString::fromLatin1(caption), parent),
                        name, place);
  button->setFont(
      NamedFont(QStringLiteral("MS Sans Serif"), 18, {.bold = true}));
  PressedByEnter(button);
  return button;
}

}  // namespace

void GunneryWindow::CreateControls() {
  CreateShipFrames();
  CreateRangeFrame();
  CreateFactorFrame();
  CreateButtons();
  CreateResultFrame();
  CreateBanner();
  ApplyFrameLook(this);
  SetFocusOrder();
}

// Every ship option is 1695 twips (113 pixels) wide, what the longest
// caption, "Light Cruiser (CL)", needs in 8-point Liberation Sans.
void GunneryWindow::CreateShipFrames() {
  firingShipFrame_ = Frame(this, "Frame1", QStringLiteral("Firing Ship Type"),
                           TwipsRect(120, 120, 1875, 1875));
  firingShipGroup_ =
      OptionGroup(firingShipFrame_, "optFiringShip",
                  OptionColumn(kShipOptions, kShipOptionTops, 120, 1695, 315));
  targetShipFrame_ = Frame(this, "Frame2", QStringLiteral("Target Ship Type"),
                           TwipsRect(2160, 120, 1875, 1875));
  targetShipGroup_ =
      OptionGroup(targetShipFrame_, "optTargetShip",
                  OptionColumn(kShipOptions, kShipOptionTops, 120, 1695, 315));
}

void GunneryWindow::CreateRangeFrame() {
  rangeFrame_ = Frame(this, "Frame3", QStringLiteral("Target Range"),
                      TwipsRect(4200, 120, 1335, 1875));
  rangeGroup_ = OptionGroup(
      rangeFrame_, "optRange",
      OptionColumn(kRangeOptions, kRangeOptionTops, 240, 1035, 255));
}

void GunneryWindow::CreateFactorFrame() {
  factorFrame_ = Frame(this, "Frame4", QStringLiteral("Gunnery Factor"),
                       TwipsRect(120, 2160, 1575, 795));
  factorBox_ =
      EntryBox(factorFrame_, "txtGunPower", TwipsRect(120, 300, 1065, 285),
               QStringLiteral("Gunnery Factor"));
  factorUpDown_ = Placed(new UpDown(factorBox_, 0, 60, factorFrame_),
                         "udGunPower", TwipsRect(1200, 300, 225, 285));
  factorUpDown_->setAccessibleName(QStringLiteral("Gunnery Factor"));
}

void GunneryWindow::CreateButtons() {
  drawButton_ =
      BigButton(this, "cmdDrawCard", "DRAW", TwipsRect(1860, 2160, 1755, 795));
  shuffleButton_ = BigButton(this, "cmdShuffle", "Shuffle",
                             TwipsRect(3780, 2160, 1755, 795));
}

void GunneryWindow::CreateResultFrame() {
  resultFrame_ = Frame(this, "Frame5", QStringLiteral("Result"),
                       TwipsRect(120, 3120, 5415, 735));
  hullBoxesBox_ =
      EntryBox(resultFrame_, "txtHullBoxes", TwipsRect(780, 240, 795, 315),
               QStringLiteral("Hit Boxes"));
  // 720 twips (48 pixels) wide, what "Hit Boxes" needs in 8-point
  // Liberation Sans, from 30 twips in: it ends two pixels before its box.
  hullBoxesLabel_ =
      LabelFor(hullBoxesBox_, "lblHitBoxes", QStringLiteral("Hit Boxes"),
               TwipsRect(30, 300, 720, 255), Qt::AlignRight);
  specialBox_ =
      EntryBox(resultFrame_, "txtSpecial", TwipsRect(3300, 240, 1995, 315),
               QStringLiteral("Special Damage"));
  specialLabel_ =
      LabelFor(specialBox_, "lblSpecial", QStringLiteral("Special Damage"),
               TwipsRect(2040, 300, 1215, 195), Qt::AlignRight);
  // Players load their own cards, whose special texts can be far longer
  // than the box.
  ShowWholeTextAsToolTip(hullBoxesBox_);
  ShowWholeTextAsToolTip(specialBox_);
}

void GunneryWindow::CreateBanner() {
  reshuffleBanner_ =
      Placed(new QLabel(QStringLiteral("R e s h u f f l e"), this),
             "lblReshuffle", TwipsRect(120, 3060, 5415, 795));
  reshuffleBanner_->setAlignment(Qt::AlignCenter);
  // A single plain line around the banner.
  reshuffleBanner_->setFrameStyle(QFrame::Box | QFrame::Plain);
  reshuffleBanner_->setLineWidth(1);
  reshuffleBanner_->setFont(
      NamedFont(QStringLiteral("Arial Black"), 27.75, {.bold = true}));
  reshuffleBanner_->setAutoFillBackground(true);
  QPalette colours = reshuffleBanner_->palette();
  colours.setColor(QPalette::Window, ColourFromBgr(kBannerBackground));
  colours.setColor(QPalette::WindowText, ColourFromBgr(kBannerText));
  reshuffleBanner_->setPalette(colours);
  reshuffleBanner_->hide();
}

// DRAW first, then the options, the factor, Shuffle and the two result boxes.
void GunneryWindow::SetFocusOrder() {
  vantor::SetFocusOrder(
      QList<QWidget*>{drawButton_} + OptionButtons(firingShipGroup_) +
      OptionButtons(targetShipGroup_) + OptionButtons(rangeGroup_) +
      QList<QWidget*>{factorBox_, factorUpDown_, shuffleButton_, hullBoxesBox_,
                      specialBox_});
}

}  // namespace vantor
