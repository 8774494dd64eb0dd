// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery_ui/gunnery_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <utility>
#include <variant>

#include "gunnery_ui/client_area.h"  // made by CMake: vantor_program()
#include "gunnery_ui/gunnery_options.h"
#include "gunnery_ui/up_down.h"
#include "ui_common/controls.h"
#include "ui_common/program.h"

namespace vantor {
namespace {

const Message kFactorNotANumber{
    QStringLiteral("The gunnery factor must be a number."),
    QStringLiteral("Gunnery Factor")};

}  // namespace

GunneryWindow::GunneryWindow(CardTable cards, WindowContext context,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(std::move(context)),
      turn_(std::move(cards), context_.random),
      placement_(kClientArea) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Vantor Gunnery Cards"));
  CreateControls();
  ConnectHandlers();
  CreateHistory(context_);
  CreateTable(context_);
  OpenWindow();
}

void GunneryWindow::OpenWindow() {
  placement_.Restore(*this);
  // The turn shuffled the four decks as it was made, BB first.
  for (ShipType t : kAllShipTypes) LogShuffle(t, ShuffleCause::kOpening);
  ShowDeckLines();
  drawButton_->setEnabled(turn_.CanDraw());
  shuffleButton_->setEnabled(turn_.CanShuffle());
  // DRAW is disabled, so the first control in the focus order that can take
  // the focus is the first firing ship option; focusing it selects nothing.
  firingShipGroup_->button(0)->setFocus();
}

void GunneryWindow::ConnectHandlers() {
  connect(factorBox_, &QLineEdit::textChanged, this,
          &GunneryWindow::OnInputChanged);
  // Any option selected may complete the inputs.
  ConnectOptionGroups({firingShipGroup_, targetShipGroup_, rangeGroup_}, this,
                      [this](QButtonGroup*, int) { OnInputChanged(); });
  connect(drawButton_, &QPushButton::clicked, this, &GunneryWindow::OnDrawCard);
  connect(shuffleButton_, &QPushButton::clicked, this,
          &GunneryWindow::OnShuffle);
  // A player types the factor and hits Enter.
  connect(factorBox_, &QLineEdit::returnPressed, this, [this] {
    if (drawButton_->isEnabled()) drawButton_->click();
  });
}

GunneryInputs GunneryWindow::ReadInputs() const {
  return {.firing = ChoiceOfOption(kShipOptions, firingShipGroup_->checkedId()),
          .target = ChoiceOfOption(kShipOptions, targetShipGroup_->checkedId()),
          .range = ChoiceOfOption(kRangeOptions, rangeGroup_->checkedId()),
          .factor = factorBox_->text().toStdString()};
}

// Only ever enables DRAW: the turn keeps it ready once the inputs were
// complete, and not ready while a deck waits for its shuffle, which DRAW
// already shows.
void GunneryWindow::OnInputChanged() {
  if (turn_.InputsChanged(ReadInputs()) && !WaitingDeck() &&
      !TableWaits()) {
    drawButton_->setEnabled(true);
  }
}

void GunneryWindow::OnDrawCard() {
  // DRAW is enabled only once every group has an option selected, and no
  // option can be unselected again.
  const std::optional<GunneryRequest> request = ReadInputs().Request();
  if (!request || AskTable(*request)) return;
  const std::variant<DrawRecord, DrawRefusal> dealt =
      turn_.Draw(*request, context_.random);
  if (const auto* refusal = std::get_if<DrawRefusal>(&dealt)) {
    if (*refusal == DrawRefusal::kFactorNotANumber) {
      context_.show_message(this, kFactorNotANumber);
    }
    return;
  }
  const DrawRecord& record = std::get<DrawRecord>(dealt);
  // Written before the banner decides what shows, so a reshuffle card's
  // numbers stand in the hidden result frame.
  ShowResultText(hullBoxesBox_, QString::number(record.hull_boxes));
  ShowResultText(specialBox_, QString::fromStdString(record.special_text));
  LogDraw(record);
  ShowTurn();
}

void GunneryWindow::OnShuffle() {
  if (AskTableShuffle()) return;
  const std::optional<ShipType> shuffled =
      turn_.ShuffleWaitingDeck(context_.random);
  if (!shuffled) return;
  LogShuffle(*shuffled, ShuffleCause::kPressed);
  ShowDeckLines();
  ShowTurn();
}

void GunneryWindow::ShowTurn() {
  const bool banner = WaitingDeck().has_value();
  const bool banner_changes = banner == reshuffleBanner_->isHidden();
  // The button the player needs next takes the focus, before the other is
  // disabled under it: Enter on DRAW, then Enter on Shuffle, then Enter
  // on DRAW again plays on. A normal draw leaves the focus where it was
  // (in the factor box, say).
  QPushButton* next = banner ? shuffleButton_ : drawButton_;
  QPushButton* other = banner ? drawButton_ : shuffleButton_;
  next->setEnabled(true);
  if (banner_changes) next->setFocus();
  other->setEnabled(false);
  resultFrame_->setVisible(!banner);
  reshuffleBanner_->setVisible(banner);
}

void GunneryWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placement_.FitOuterSize(*this);
}

void GunneryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window manager has framed the window by the time it activates it.
  if (event->type() == QEvent::ActivationChange) {
    placement_.FitOuterSize(*this);
  }
}

void GunneryWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A page ends with its tab, never by closing this window: the placement
  // is kept each time the player moves the window.
  if (InBrowserPage() && placement_.OuterSizeFitted() && !isMinimized()) {
    placement_.Store(*this);
  }
}

void GunneryWindow::closeEvent(QCloseEvent* event) {
  if (!isMinimized()) placement_.Store(*this);
  QWidget::closeEvent(event);
}

}  // namespace vantor
