// The controls of frmMain as the window was designed: names, captions,
// placement in twips, fonts, colours and the focus order.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <vector>

#include "gunnery_ui/frm_main.h"
#include "gunnery_ui/up_down.h"
#include "ui_common/bgr_colour.h"
#include "ui_common/controls.h"
#include "ui_common/fonts.h"
#include "ui_common/twips.h"

namespace vantor {
namespace {

// Option captions by ShipType and by RangeBand.
const std::array<const char*, kShipTypes> kShipCaptions = {
    "Battleship (BB)", "Heavy Cruiser (CA)", "Light Cruiser (CL)",
    "Destroyer (DD)"};
const std::array<const char*, kRangeBands> kRangeCaptions = {"Short", "Medium",
                                                             "Long"};

// Twips, relative to the container.
constexpr std::array<int, kShipTypes> kShipOptionTops = {300, 660, 1020, 1380};
constexpr std::array<int, kRangeBands> kRangeOptionTops = {360, 720, 1080};

// The banner: background 0x000080, text 0x00C0C0 (0x00BBGGRR).
constexpr quint32 kBannerBackground = 0x000080;
constexpr quint32 kBannerText = 0x00C0C0;

template <class Widget>
Widget* Named(Widget* widget, const char* name, QRect place) {
  return Placed(widget, QString::fromLatin1(name), place);
}

// The options of one array, all at one left edge, width and height.
template <std::size_t N>
std::array<CaptionAndPlace, N> Options(
    const std::array<const char*, N>& captions, const std::array<int, N>& tops,
    int left, int width, int height) {
  std::array<CaptionAndPlace, N> options;
  for (std::size_t i = 0; i < N; ++i) {
    options[i] = {QString::fromLatin1(captions[i]),
                  TwipsRect(left, tops[i], width, height)};
  }
  return options;
}

QLineEdit* TextBox(const char* name, const char* accessible_name, QRect place,
                   QWidget* parent) {
  auto* box = Named(new QLineEdit(parent), name, place);
  box->setAccessibleName(QString::fromLatin1(accessible_name));
  return box;
}

QLabel* RightAlignedLabel(const char* name, const char* caption, QRect place,
                          QLineEdit* buddy, QWidget* parent) {
  auto* label =
      Named(new QLabel(QString::fromLatin1(caption), parent), name, place);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setBuddy(buddy);
  return label;
}

QPushButton* BigButton(const char* name, const char* caption, QRect place,
                       QWidget* parent) {
  auto* button =
      Named(new QPushButton(QString::fromLatin1(caption), parent), name, place);
  button->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 18, {.bold = true}));
  PressedByEnter(button);
  return button;
}

}  // namespace

void FrmMain::CreateControls() {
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
void FrmMain::CreateShipFrames() {
  Frame1_ = Frame(this, QStringLiteral("Frame1"),
                  QStringLiteral("Firing Ship Type"),
                  TwipsRect(120, 120, 1875, 1875));
  optFiringShip_ =
      OptionGroup(Frame1_, QStringLiteral("optFiringShip"),
                  Options(kShipCaptions, kShipOptionTops, 120, 1695, 315));
  Frame2_ = Frame(this, QStringLiteral("Frame2"),
                  QStringLiteral("Target Ship Type"),
                  TwipsRect(2160, 120, 1875, 1875));
  optTargetShip_ =
      OptionGroup(Frame2_, QStringLiteral("optTargetShip"),
                  Options(kShipCaptions, kShipOptionTops, 120, 1695, 315));
}

void FrmMain::CreateRangeFrame() {
  Frame3_ = Frame(this, QStringLiteral("Frame3"),
                  QStringLiteral("Target Range"),
                  TwipsRect(4200, 120, 1335, 1875));
  optRange_ =
      OptionGroup(Frame3_, QStringLiteral("optRange"),
                  Options(kRangeCaptions, kRangeOptionTops, 240, 1035, 255));
}

void FrmMain::CreateFactorFrame() {
  Frame4_ = Frame(this, QStringLiteral("Frame4"),
                  QStringLiteral("Gunnery Factor"),
                  TwipsRect(120, 2160, 1575, 795));
  txtGunPower_ = TextBox("txtGunPower", "Gunnery Factor",
                         TwipsRect(120, 300, 1065, 285), Frame4_);
  udGunPower_ =
      Named(new UpDown(txtGunPower_, 0, 60, Frame4_), "udGunPower",
            TwipsRect(1200, 300, 225, 285));
  udGunPower_->setAccessibleName(QStringLiteral("Gunnery Factor"));
}

void FrmMain::CreateButtons() {
  cmdDrawCard_ =
      BigButton("cmdDrawCard", "DRAW", TwipsRect(1860, 2160, 1755, 795), this);
  cmdShuffle_ = BigButton("cmdShuffle", "Shuffle",
                          TwipsRect(3780, 2160, 1755, 795), this);
}

void FrmMain::CreateResultFrame() {
  Frame5_ = Frame(this, QStringLiteral("Frame5"), QStringLiteral("Result"),
                  TwipsRect(120, 3120, 5415, 735));
  txtHullBoxes_ = TextBox("txtHullBoxes", "Hit Boxes",
                          TwipsRect(780, 240, 795, 315), Frame5_);
  // 720 twips (48 pixels) wide, what "Hit Boxes" needs in 8-point
  // Liberation Sans, from 30 twips in: it ends two pixels before its box.
  lblHitBoxes_ =
      RightAlignedLabel("lblHitBoxes", "Hit Boxes",
                        TwipsRect(30, 300, 720, 255), txtHullBoxes_, Frame5_);
  txtSpecial_ = TextBox("txtSpecial", "Special Damage",
                        TwipsRect(3300, 240, 1995, 315), Frame5_);
  lblSpecial_ =
      RightAlignedLabel("lblSpecial", "Special Damage",
                        TwipsRect(2040, 300, 1215, 195), txtSpecial_, Frame5_);
  // Players load their own cards, whose special texts can be far longer
  // than the box.
  ShowWholeTextAsToolTip(txtHullBoxes_);
  ShowWholeTextAsToolTip(txtSpecial_);
}

void FrmMain::CreateBanner() {
  lblReshuffle_ =
      Named(new QLabel(QStringLiteral("R e s h u f f l e"), this),
            "lblReshuffle", TwipsRect(120, 3060, 5415, 795));
  lblReshuffle_->setAlignment(Qt::AlignCenter);
  // A single plain line around the banner.
  lblReshuffle_->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblReshuffle_->setLineWidth(1);
  lblReshuffle_->setFont(
      NamedFont(QStringLiteral("Arial Black"), 27.75, {.bold = true}));
  lblReshuffle_->setAutoFillBackground(true);
  QPalette colours = lblReshuffle_->palette();
  colours.setColor(QPalette::Window, ColourFromBgr(kBannerBackground));
  colours.setColor(QPalette::WindowText, ColourFromBgr(kBannerText));
  lblReshuffle_->setPalette(colours);
  lblReshuffle_->hide();
}

// DRAW first, then the options, the factor, Shuffle and the two result boxes.
void FrmMain::SetFocusOrder() {
  std::vector<QWidget*> order = {cmdDrawCard_};
  for (const QButtonGroup* group :
       {optFiringShip_, optTargetShip_, optRange_}) {
    for (int i = 0; i < static_cast<int>(group->buttons().size()); ++i) {
      order.push_back(group->button(i));
    }
  }
  order.insert(order.end(), {txtGunPower_, udGunPower_, cmdShuffle_,
                             txtHullBoxes_, txtSpecial_});
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

}  // namespace vantor
