// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The controls of MovementWindow: names, containers, captions, placement,
// colours and fonts as the window was designed (in twips, 15 to a pixel).

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "movement_ui/hex_view.h"
#include "movement_ui/movement_options.h"
#include "movement_ui/movement_window.h"
#include "ui_common/controls.h"
#include "ui_common/fonts.h"
#include "ui_common/layout_table.h"

namespace vantor {
namespace {

// The result boxes: background 0xC00000, text 0xFFFFFF (0x00BBGGRR).
constexpr quint32 kResultBackground = 0xC00000;
constexpr quint32 kResultText = 0xFFFFFF;

// The two result boxes: read-only white on dark blue, centred. They show
// results only, so they take no focus. Their big bold fonts come with the
// first result (MovementWindow::ShowResult): an empty box draws no text,
// and a font set on a line edit loads its face at once, which for the
// 72- and 36-point faces is a cost every start would pay.
QLineEdit* ResultBox(QWidget* parent, const char* name, const QRect& place,
                     const QString& accessible_name) {
  QLineEdit* box = Placed(new QLineEdit(parent), name, place);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignCenter);
  box->setAccessibleName(accessible_name);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, ColourFromBgr(kResultBackground));
  palette.setColor(QPalette::Text, ColourFromBgr(kResultText));
  box->setPalette(palette);
  // Orders from the player's own tables can be long: the tooltip holds
  // them whole whatever size they are shown at.
  ShowWholeTextAsToolTip(box);
  return box;
}

// Each option's caption from its group's table, at its place.
template <typename Choice, std::size_t N>
std::array<CaptionAndPlace, N> PlacedOptions(
    const std::array<OptionChoice<Choice>, N>& options,
    const std::array<QRect, N>& places) {
  std::array<CaptionAndPlace, N> placed;
  for (std::size_t i = 0; i < N; ++i) {
    placed[i] = {QString::fromLatin1(options[i].caption), places[i]};
  }
  return placed;
}

}  // namespace

void MovementWindow::CreateControls() {
  CreateOptionFrames();
  CreateForcesFrame();
  CreateResultsFrame();
  CreateButtons();
  ApplyFrameLook(this);
  SetFocusOrder();
}

void MovementWindow::CreateOptionFrames() {
  rulesFrame_ = Frame(this, "Frame1", QStringLiteral("Rules Set"),
                      TwipsRect(120, 120, 1395, 975));
  rulesGroup_ = OptionGroup(
      rulesFrame_, "optRules",
      PlacedOptions(kRulesOptions, {TwipsRect(120, 240, 735, 315),
                                    TwipsRect(120, 540, 975, 315)}));

  shipSizeFrame_ = Frame(this, "Frame4", QStringLiteral("Ship Size"),
                         TwipsRect(1620, 120, 1395, 975));
  shipSizeGroup_ = OptionGroup(
      shipSizeFrame_, "optShip",
      PlacedOptions(kShipSizeOptions, {TwipsRect(120, 240, 915, 315),
                                       TwipsRect(120, 540, 915, 315)}));

  missionFrame_ = Frame(this, "Frame5", QStringLiteral("Japanese Mission"),
                        TwipsRect(3120, 120, 1755, 975));
  missionGroup_ = OptionGroup(
      missionFrame_, "optMission",
      PlacedOptions(kMissionOptions, {TwipsRect(180, 240, 1455, 315),
                                      TwipsRect(180, 540, 1455, 315)}));
}

// The six entry boxes, one below the other, each with its label to the
// left; every label ends at 2835 twips, just before the boxes' left edge.
void MovementWindow::CreateForcesFrame() {
  forcesFrame_ = Frame(this, "Frame3", QStringLiteral("Forces Information"),
                       TwipsRect(120, 1260, 4755, 3015));
  const struct {
    QLineEdit* MovementWindow::*box;
    const char* name;
    int top;
    const char* label;
    const char* caption;
    int label_left;
  } entries[] = {
      {&MovementWindow::sectorBox_, "txtSector", 360, "Label1_0",
       "Sector # on Battle Movement Display:", 60},
      {&MovementWindow::zoneBox_, "txtZone", 780, "Label2",
       "Zone # on Map Board:", 1140},
      {&MovementWindow::japaneseShipsBox_, "txtJapShips", 1200, "Label1_1",
       "HF Size Value or # Ships in Jpns Fmtn:", 60},
      {&MovementWindow::refShipDistanceBox_, "txtDistRef", 1620, "Label1_2",
       "Distance to Ref Ship:", 960},
      {&MovementWindow::edgeDistanceBox_, "txtDistZone", 2040, "Label1_6",
       "Dist to SZ or SE Edge:", 960},
      {&MovementWindow::usShipsBox_, "txtUSShips", 2460, "Label1_8",
       "# US Ships in VTR:", 960},
  };
  constexpr int kLabelsEnd = 2835;
  for (const auto& entry : entries) {
    const QString caption = QString::fromLatin1(entry.caption);
    // A screen reader names the box by its label, without the colon.
    QLineEdit* box =
        EntryBox(forcesFrame_, entry.name,
                 TwipsRect(2940, entry.top, 1575, 315), caption.chopped(1));
    LabelFor(box, entry.label, caption,
             TwipsRect(entry.label_left, entry.top + 60,
                       kLabelsEnd - entry.label_left, 195),
             Qt::AlignRight);
    this->*entry.box = box;
  }
}

void MovementWindow::CreateResultsFrame() {
  resultsFrame_ = Frame(this, "Frame2", QStringLiteral("Results"),
                        TwipsRect(4980, 120, 3915, 3555));
  const Qt::Alignment left = Qt::AlignLeft;
  Label(resultsFrame_, "Label1_4", QStringLiteral("Die Roll Result:"),
        TwipsRect(180, 360, 1155, 195), left);
  // "10" at 72 points must fit the box: a narrow face.
  dieRollBox_ =
      ResultBox(resultsFrame_, "txtDieRoll", TwipsRect(180, 600, 1695, 1620),
                QStringLiteral("Die Roll Result"));
  dieRollFont_ = NamedFont(QStringLiteral("Arial Narrow"), 72, {.bold = true});
  Label(resultsFrame_, "Label1_3", QStringLiteral("Hex Side Facing Info:"),
        TwipsRect(1980, 360, 1575, 195), left);
  hexView_ = Placed(new HexView(resultsFrame_), "picHex",
                    TwipsRect(1980, 600, 1695, 1620));
  hexView_->setAccessibleName(QStringLiteral("Hex Side Facing Info"));
  Label(resultsFrame_, "Label1_5", QStringLiteral("Movement Orders:"),
        TwipsRect(180, 2280, 1335, 195), left);
  ordersBox_ =
      ResultBox(resultsFrame_, "txtOrders", TwipsRect(180, 2520, 3495, 855),
                QStringLiteral("Movement Orders"));
  ordersFont_ = NamedFont(QStringLiteral("Arial"), 36, {.bold = true});
}

void MovementWindow::CreateButtons() {
  getResultButton_ = Placed(new QPushButton(QStringLiteral("Get Result"), this),
                            "cmdGet", TwipsRect(5040, 3780, 3855, 510));
  getResultButton_->setFont(NamedFont(QStringLiteral("Verdana"), 14.25,
                                      {.bold = true, .italic = true}));
  PressedByEnter(getResultButton_);
}

// The options, then the six entry boxes top to bottom, then Get Result.
void MovementWindow::SetFocusOrder() {
  vantor::SetFocusOrder(OptionButtons(rulesGroup_) +
                        OptionButtons(shipSizeGroup_) +
                        OptionButtons(missionGroup_) +
                        QList<QWidget*>{sectorBox_, zoneBox_, japaneseShipsBox_,
                                        refShipDistanceBox_, edgeDistanceBox_,
                                        usShipsBox_, getResultButton_});
}

}  // namespace vantor
