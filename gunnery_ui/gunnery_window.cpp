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

#include "gunnery_ui/client_area.h"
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
      cards_(std::move(cards)),
      context_(std::move(context)),
      placement_(kClientArea) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Vantor Gunnery Cards"));
  CreateControls();
  ConnectHandlers();
  CreateHistory(context_);
  OpenWindow();
}

void GunneryWindow::OpenWindow() {
  placement_.Restore(*this);
  for (ShipType t = 0; t < kShipTypes; ++t) {
    ShuffleDeck(t, ShuffleCause::kOpening);
  }
  drawButton_->setEnabled(false);
  shuffleButton_->setEnabled(false);
  // DRAW is disabled, so the first control in the focus order that can take
  // the focus is the first firing ship option; focusing it selects nothing.
  firingShipGroup_->button(0)->setFocus();
}

void GunneryWindow::ConnectHandlers() {
  connect(factorBox_, &QLineEdit::textChanged, this,
          &GunneryWindow::ApplyEnablingRule);
  ConnectOptionGroups({firingShipGroup_, targetShipGroup_, rangeGroup_}, this,
                      [this](QButtonGroup* group, int index) {
                        OnOptionClicked(group, index);
                      });
  connect(drawButton_, &QPushButton::clicked, this, &GunneryWindow::OnDrawCard);
  connect(shuffleButton_, &QPushButton::clicked, this,
          &GunneryWindow::OnShuffle);
  // A player types the factor and hits Enter.
  connect(factorBox_, &QLineEdit::returnPressed, this, [this] {
    if (drawButton_->isEnabled()) drawButton_->click();
  });
}

bool GunneryWindow::InputsComplete() const {
  const QString factor = factorBox_->text();
  return firingShipGroup_->checkedId() >= 0 &&
         targetShipGroup_->checkedId() >= 0 && rangeGroup_->checkedId() >= 0 &&
         factor != QLatin1String("0") && !factor.isEmpty();
}

// Any option selected may complete the inputs.
void GunneryWindow::OnOptionClicked(QButtonGroup*, int) { ApplyEnablingRule(); }

// Never disables DRAW: once the inputs were complete it stays enabled. A
// deck waiting for its shuffle keeps DRAW off, so no input change can deal
// from a deck the card told the player to shuffle first.
void GunneryWindow::ApplyEnablingRule() {
  if (reshuffle_pending_) return;
  if (InputsComplete()) drawButton_->setEnabled(true);
}

void GunneryWindow::OnDrawCard() {
  const int f = firingShipGroup_->checkedId();
  const int g = targetShipGroup_->checkedId();
  const int r = rangeGroup_->checkedId();
  if (f < 0 || g < 0 || r < 0 || reshuffle_pending_) return;
  const std::optional<DrawResult> result =
      decks_.DrawCard(cards_, static_cast<ShipType>(f),
                      static_cast<ShipType>(g), static_cast<RangeBand>(r),
                      factorBox_->text().toStdString(), context_.random);
  if (!result) {
    context_.show_message(this, kFactorNotANumber);
    return;
  }
  // Written before the banner decides what shows, so a reshuffle card's
  // numbers stand in the hidden result frame.
  ShowResultText(hullBoxesBox_, QString::number(result->hull_boxes));
  ShowResultText(specialBox_, QString::fromStdString(result->special_text));
  LogDraw(static_cast<ShipType>(f), static_cast<ShipType>(g),
          static_cast<RangeBand>(r), *result);
  ShowReshufflePending(result->reshuffle
                           ? std::optional<ShipType>(static_cast<ShipType>(f))
                           : std::nullopt);
}

// Shuffles the deck that dealt the reshuffle card: the player may have
// picked another firing type since, but that deck has nothing to shuffle.
void GunneryWindow::OnShuffle() {
  if (!reshuffle_pending_) return;
  ShuffleDeck(*reshuffle_pending_, ShuffleCause::kPressed);
  ShowReshufflePending(std::nullopt);
}

void GunneryWindow::ShowReshufflePending(std::optional<ShipType> pending) {
  const bool was_banner = reshuffle_pending_.has_value();
  reshuffle_pending_ = pending;
  const bool banner = pending.has_value();
  // The button the player needs next takes the focus, before the other is
  // disabled under it: Enter on DRAW, then Enter on Shuffle, then Enter
  // on DRAW again plays on. A normal draw leaves the focus where it was
  // (in the factor box, say).
  QPushButton* next = banner ? shuffleButton_ : drawButton_;
  QPushButton* other = banner ? drawButton_ : shuffleButton_;
  next->setEnabled(true);
  if (banner != was_banner) next->setFocus();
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
