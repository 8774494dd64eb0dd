// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement_ui/movement_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <variant>

#include "common/number_text.h"
#include "movement_ui/client_area.h"  // made by CMake: vantor_program()
#include "movement_ui/hex_view.h"
#include "movement_ui/movement_options.h"
#include "movement_ui/sector_colour.h"
#include "ui_common/controls.h"
#include "ui_common/font_to_fit.h"

namespace vantor {
namespace {

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// The width a line edit has for its text: inside its frame, less the two
// pixels it keeps free on either side and the pixel of its cursor.
int TextWidth(const QLineEdit* box) {
  // The style is asked with the box itself, since the frame's thickness depends on the style in
  // use.
  const int frame =
      box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const QMargins margins = box->textMargins();
  // The 5 is those two pixels twice plus the cursor's one. A box 233 pixels wide with a 1-pixel
  // frame and no text margins leaves 233 - 2 - 5 = 226.
  return box->width() - 2 * frame - margins.left() - margins.right() - 5;
}

}  // namespace

MovementWindow::MovementWindow(MovementTables tables, WindowContext context,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      turn_(std::move(tables)),
      context_(std::move(context)) {
  setObjectName(QStringLiteral("frmBattleMovement"));
  // "Movemnt" is the title players know, kept as it is; the process tests
  // find the window by it (process_tests/common.sh).
  setWindowTitle(
      QStringLiteral("Vantor - Battle Movemnt Display Results Generator"));
  setFixedSize(kClientArea);
  CreateControls();
  ConnectHandlers();
  CreateHistory(context_);
  CreateTable(context_);
  OpenWindow();
}

MovementWindow::~MovementWindow() = default;

void MovementWindow::showEvent(QShowEvent* event) {
  // Centred once, on first showing, when the window's frame is known.
  if (!centred_ && screen() != nullptr) {
    centred_ = true;
    QRect frame = frameGeometry();
    const QRect available = screen()->availableGeometry();
    frame.moveCenter(available.center());
    // On a screen smaller than the window the title bar stays on it, where
    // the player can take hold of the window.
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    move(frame.topLeft());
  }
  QWidget::showEvent(event);
}

void MovementWindow::ConnectHandlers() {
  ConnectOptionGroups({rulesGroup_, shipSizeGroup_, missionGroup_}, this,
                      [this](QButtonGroup* group, int index) {
                        OnOptionClicked(group, index);
                      });
  connect(sectorBox_, &QLineEdit::textChanged, this,
          &MovementWindow::OnSectorChanged);
  connect(getResultButton_, &QPushButton::clicked, this,
          &MovementWindow::OnGetResult);
  // Enter in an entry box goes through the button's click, so it takes the same path to
  // OnGetResult as the mouse.
  for (QLineEdit* box : {sectorBox_, zoneBox_, japaneseShipsBox_,
                         refShipDistanceBox_, edgeDistanceBox_, usShipsBox_}) {
    connect(box, &QLineEdit::returnPressed, getResultButton_,
            &QPushButton::click);
  }
}

void MovementWindow::OpenWindow() {
  SelectOption(rulesGroup_, OptionIndex(kRulesOptions, RulesSet::kBasic));
  SelectOption(shipSizeGroup_, OptionIndex(kShipSizeOptions, ShipSize::kLight));
  SelectOption(missionGroup_,
               OptionIndex(kMissionOptions, Mission::kBombardment));
  dieRollBox_->clear();
  ordersBox_->clear();
  HighlightHexSide(-1);
}

void MovementWindow::SelectOption(QButtonGroup* group, int index) {
  QAbstractButton* option = group->button(index);
  // An index without an option in the group changes nothing.
  if (option == nullptr) return;
  // Checking an option that is already checked emits no toggle signal, so the handling is called
  // directly here.
  if (option->isChecked()) {
    OnOptionClicked(group, index);
  } else {
    option->setChecked(true);  // runs the handling through idToggled
  }
}

void MovementWindow::OnOptionClicked(QButtonGroup* group, int index) {
  const auto at = static_cast<std::size_t>(index);
  if (group == rulesGroup_) {
    rules_ = kRulesOptions[at].choice;
    SetStandardFieldsState();
  } else if (group == shipSizeGroup_) {
    shipSize_ = kShipSizeOptions[at].choice;
  } else if (group == missionGroup_) {
    mission_ = kMissionOptions[at].choice;
  }
}

void MovementWindow::SetStandardFieldsState() {
  const bool standard = ReadsForcesInformation(rules_);
  for (QLineEdit* box : {refShipDistanceBox_, edgeDistanceBox_,
                         japaneseShipsBox_, usShipsBox_, zoneBox_}) {
    box->setEnabled(standard);
    // The system's window background when open for input, its button face
    // when not; QApplication::palette is the system's, untouched by ours.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base,
                     QApplication::palette(box).color(
                         standard ? QPalette::Base : QPalette::Button));
    box->setPalette(palette);
  }
}

// Runs at each change of the text, so typing 18 first gives sector 1's colour, which then stays
// because 18 has none.
void MovementWindow::OnSectorChanged(const QString& text) {
  const std::optional<double> sector = ReadNumber(text.toStdString());
  if (!sector) return;
  if (const std::optional<QColor> colour = SectorColour(*sector)) {
    hexView_->SetBackground(*colour);
  }
}

void MovementWindow::OnGetResult() {
  const MovementRequest request{
      .rules = rules_,
      .ship_size = shipSize_,
      .mission = mission_,
      .texts = {.sector = Text(sectorBox_),
                .zone = Text(zoneBox_),
                .japanese_ships = Text(japaneseShipsBox_),
                .reference_distance = Text(refShipDistanceBox_),
                .edge_distance = Text(edgeDistanceBox_),
                .us_ships = Text(usShipsBox_)},
  };
  if (AskTable(request)) return;
  const MovementOutcome outcome = turn_.Run(request, context_.random);
  if (const auto* message = std::get_if<InputMessage>(&outcome)) {
    ShowInputMessage(*message);
    return;
  }
  const auto& record = std::get<MovementRecord>(outcome);
  ShowResult(record);
  LogResult(record);
}

void MovementWindow::ShowInputMessage(const InputMessage& message) {
  context_.show_message(this, {QString::fromStdString(message.text),
                               QString::fromStdString(message.title)});
}

void MovementWindow::ShowResult(const MovementRecord& record) {
  // The Standard rules choose the ship size from the formation; the player
  // sees that option selected, and later requests use it.
  SelectOption(shipSizeGroup_, OptionIndex(kShipSizeOptions, record.ship_size));
  const MovementState& shown = record.shown;
  dieRollBox_->setFont(dieRollFont_);
  ShowResultText(dieRollBox_, QString::number(shown.die_roll));
  const QString orders = QString::fromStdString(shown.orders);
  ordersBox_->setFont(FontToFit(ordersFont_, orders, TextWidth(ordersBox_)));
  ShowResultText(ordersBox_, orders);
  HighlightHexSide(shown.facing_side);
}

void MovementWindow::HighlightHexSide(int h) { hexView_->HighlightHexSide(h); }

}  // namespace vantor
