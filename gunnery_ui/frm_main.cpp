#include "gunnery_ui/frm_main.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <optional>
#include <utility>

#include "gunnery_ui/up_down.h"
#include "ui_common/application.h"
#include "ui_common/controls.h"
#include "ui_common/fonts.h"
#include "ui_common/twips.h"

namespace vantor {
namespace {

// The client area the window was designed with: 5685 x 3975 twips.
const QSize kDesignedClient = TwipsRect(0, 0, 5685, 3975).size();

const Message kFactorNotANumber{
    QStringLiteral("The gunnery factor must be a number."),
    QStringLiteral("Gunnery Factor")};

}  // namespace

FrmMain::FrmMain(const CardTable& cards, RandomSource& random,
                 MessageSink show_message, const QStringList& data_files,
                 TimeOfDayClock clock, HistorySaving saving, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      cards_(cards),
      random_(random),
      show_message_(std::move(show_message)) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Vantor Gunnery Cards"));
  setWindowIcon(ProgramIcon());
  setFont(BaseFont());
  CreateControls();
  ConnectControls();
  CreateHistory(data_files, std::move(clock), std::move(saving));

  RestorePlacement();
  for (ShipType t = 0; t < kShipTypes; ++t) {
    ShuffleDeck(t, ShuffleCause::kOpening);
  }
  cmdDrawCard_->setEnabled(false);
  cmdShuffle_->setEnabled(false);
  // DRAW is disabled, so the first control in the focus order that can take
  // the focus is the first firing ship option; focusing it selects nothing.
  optFiringShip_[0]->setFocus();
}

void FrmMain::ConnectControls() {
  connect(txtGunPower_, &QLineEdit::textChanged, this,
          &FrmMain::ApplyEnablingRule);
  // idToggled, not idClicked: selecting an option from code runs the rule
  // too.
  for (QButtonGroup* group : {firing_group_, target_group_, range_group_}) {
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
      if (checked) ApplyEnablingRule();
    });
  }
  connect(cmdDrawCard_, &QPushButton::clicked, this, &FrmMain::DrawCard);
  connect(cmdShuffle_, &QPushButton::clicked, this, &FrmMain::Shuffle);
  // A player types the factor and hits Enter.
  connect(txtGunPower_, &QLineEdit::returnPressed, this, [this] {
    if (cmdDrawCard_->isEnabled()) cmdDrawCard_->click();
  });
}

bool FrmMain::InputsComplete() const {
  const QString factor = txtGunPower_->text();
  return firing_group_->checkedId() >= 0 && target_group_->checkedId() >= 0 &&
         range_group_->checkedId() >= 0 && factor != QLatin1String("0") &&
         !factor.isEmpty();
}

// Never disables DRAW: once the inputs were complete it stays enabled. A
// deck waiting for its shuffle keeps DRAW off, so no input change can deal
// from a deck the card told the player to shuffle first.
void FrmMain::ApplyEnablingRule() {
  if (reshuffle_pending_) return;
  if (InputsComplete()) cmdDrawCard_->setEnabled(true);
}

void FrmMain::DrawCard() {
  const int f = firing_group_->checkedId();
  const int g = target_group_->checkedId();
  const int r = range_group_->checkedId();
  if (f < 0 || g < 0 || r < 0 || reshuffle_pending_) return;
  const std::optional<DrawResult> result = decks_.DrawCard(
      cards_, static_cast<ShipType>(f), static_cast<ShipType>(g),
      static_cast<RangeBand>(r), txtGunPower_->text().toStdString(), random_);
  if (!result) {
    show_message_(this, kFactorNotANumber);
    return;
  }
  // Written before the banner decides what shows, so a reshuffle card's
  // numbers stand in the hidden result frame.
  ShowResultText(txtHullBoxes_, QString::number(result->hull_boxes));
  ShowResultText(txtSpecial_, QString::fromStdString(result->special_text));
  LogDraw(static_cast<ShipType>(f), static_cast<ShipType>(g),
          static_cast<RangeBand>(r), *result);
  ShowReshufflePending(result->reshuffle
                           ? std::optional<ShipType>(static_cast<ShipType>(f))
                           : std::nullopt);
}

// Shuffles the deck that dealt the reshuffle card: the player may have
// picked another firing type since, but that deck has nothing to shuffle.
void FrmMain::Shuffle() {
  if (!reshuffle_pending_) return;
  ShuffleDeck(*reshuffle_pending_, ShuffleCause::kPressed);
  ShowReshufflePending(std::nullopt);
}

void FrmMain::ShowReshufflePending(std::optional<ShipType> pending) {
  reshuffle_pending_ = pending;
  const bool banner = pending.has_value();
  cmdShuffle_->setEnabled(banner);
  cmdDrawCard_->setEnabled(!banner);
  Frame5_->setVisible(!banner);
  lblReshuffle_->setVisible(banner);
}

void FrmMain::RestorePlacement() {
  QSettings settings;
  opened_ = ReadPlacement(settings);
  const QRect stored = OuterRectOf(opened_);
  opened_outer_ = OpeningRect(stored, kDesignedClient);
#ifdef Q_OS_WASM
  if (const QScreen* page = QGuiApplication::primaryScreen()) {
    opened_outer_ = WhollyInside(opened_outer_, page->availableGeometry());
  }
#endif
  if (opened_outer_.topLeft() != stored.topLeft()) {
    opened_.left = static_cast<float>(opened_outer_.x() * kTwipsPerPixel);
    opened_.top = static_cast<float>(opened_outer_.y() * kTwipsPerPixel);
  }
  // Left, top, width, height, in that order. Until the window is shown its
  // frame is unknown, so the client takes the whole outer size for now.
  move(opened_outer_.topLeft());
  SetClientSize(opened_outer_.size(), stored.size());
}

void FrmMain::SetClientSize(const QSize& client, const QSize& stored_client) {
  fixed_client_ = client.expandedTo(kDesignedClient);
  size_as_stored_ = fixed_client_ == stored_client;
  setFixedSize(fixed_client_);
}

void FrmMain::FitOuterSize() {
  if (outer_size_fitted_ || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) return;
  outer_size_fitted_ = true;
  const bool was_as_stored = size_as_stored_;
  const QSize wanted = opened_outer_.size() - frame;
  SetClientSize(wanted, wanted);
  size_as_stored_ = was_as_stored && size_as_stored_;
}

void FrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitOuterSize();
}

void FrmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window manager has framed the window by the time it activates it.
  if (event->type() == QEvent::ActivationChange) FitOuterSize();
}

void FrmMain::StorePlacement() const {
  const QRect outer = frameGeometry();
  // A value the window still stands on is kept as it was read, so twips
  // that are no whole pixel (1000 is 66.7 pixels) do not drift. The player
  // cannot resize the window, so its stored size is kept unless opening had
  // to change it.
  Placement placement = opened_;
  if (outer.x() != opened_outer_.x()) {
    placement.left = static_cast<float>(outer.x() * kTwipsPerPixel);
  }
  if (outer.y() != opened_outer_.y()) {
    placement.top = static_cast<float>(outer.y() * kTwipsPerPixel);
  }
  if (!size_as_stored_ || size() != fixed_client_) {
    placement.width = static_cast<float>(outer.width() * kTwipsPerPixel);
    placement.height = static_cast<float>(outer.height() * kTwipsPerPixel);
  }
  QSettings settings;
  WritePlacement(settings, placement);
}

void FrmMain::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
#ifdef Q_OS_WASM
  // A page ends with its tab, never by closing this window: the placement
  // is kept each time the player moves the window.
  if (outer_size_fitted_ && !isMinimized()) StorePlacement();
#endif
}

void FrmMain::closeEvent(QCloseEvent* event) {
  if (!isMinimized()) StorePlacement();
  QWidget::closeEvent(event);
}

}  // namespace vantor
