/*
 * Runs the battle movement window, from its opening state to each result shown. Option clicks go
 * into turn_ at once, while the text boxes are read only when a result is asked for. Get Result
 * hands the texts to turn_, which either answers with a message or changes its state, and that
 * state is then shown and logged. The controls must exist before the handlers are connected, and
 * the handlers before the opening selections, because selecting an option reaches turn_ through
 * those connections.
 */
#include "movement_ui/frm_battle_movement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <utility>
#include <variant>

#include "common/number_text.h"
#include "movement_ui/client_area.h"
#include "movement_ui/pic_hex.h"
#include "movement_ui/sector_colour.h"
#include "ui_common/controls.h"
#include "ui_common/font_to_fit.h"

namespace vantor {
namespace {

// The rules sets by the index of their option: "Basic", then "Standard".
constexpr RulesSet kRulesOfOption[] = {RulesSet::kBasic, RulesSet::kStandard};

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// The width a line edit has for its text: inside its frame, less the two
// pixels it keeps free on either side and the pixel of its cursor.
int TextWidth(const QLineEdit* box) {
  // With a frame of 2 pixels and no text margins, a box 233 pixels wide leaves 233 - 4 - 5 = 224
  // for its text.
  const int frame =
      box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const QMargins margins = box->textMargins();
  return box->width() - 2 * frame - margins.left() - margins.right() - 5;
}

}  // namespace

FrmBattleMovement::FrmBattleMovement(MovementTables tables,
                                     WindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      turn_(std::move(tables)),
      context_(std::move(context)) {
  setObjectName(QStringLiteral("frmBattleMovement"));
  setWindowTitle(
      QStringLiteral("Vantor - Battle Movemnt Display Results Generator"));
  setFixedSize(kClientArea);
  CreateControls();
  ConnectHandlers();
  // The parameter has been moved from by now, so the member is what must be passed.
  CreateHistory(context_);
  OpenWindow();
}

FrmBattleMovement::~FrmBattleMovement() = default;

void FrmBattleMovement::showEvent(QShowEvent* event) {
  // Centred once, on first showing, when the window's frame is known.
  if (!centred_ && screen() != nullptr) {
    // Set before moving, so that hiding and showing the window again leaves it where the player
    // put it.
    centred_ = true;
    // The frame with its title bar is centred, not just the client area, and move() also places a
    // window by its frame's corner.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
  }
  QWidget::showEvent(event);
}

void FrmBattleMovement::ConnectHandlers() {
  // One handler serves all three groups and tells them apart by the group pointer it is given.
  ConnectOptionGroups({optRules_, optShip_, optMission_}, this,
                      [this](QButtonGroup* group, int index) {
                        OnOptionClicked(group, index);
                      });
  connect(txtSector_, &QLineEdit::textChanged, this,
          &FrmBattleMovement::OnSectorChanged);
  connect(cmdGet_, &QPushButton::clicked, this,
          &FrmBattleMovement::OnGetResult);
  // Return in an entry box goes through the button's click, so it takes the same path as the mouse
  // and does nothing while the button is disabled.
  for (QLineEdit* box : {txtSector_, txtZone_, txtJapShips_, txtDistRef_,
                         txtDistZone_, txtUSShips_}) {
    connect(box, &QLineEdit::returnPressed, cmdGet_, &QPushButton::click);
  }
}

void FrmBattleMovement::OpenWindow() {
  SelectOption(optRules_, 0);    // Basic
  SelectOption(optShip_, 0);     // Light
  SelectOption(optMission_, 0);  // Bombardment
  txtDieRoll_->clear();
  txtOrders_->clear();
  HighlightHexSide(-1);
}

void FrmBattleMovement::SelectOption(QButtonGroup* group, int index) {
  QAbstractButton* option = group->button(index);
  if (option == nullptr) return;
  // Checking a button that is already checked emits no toggle signal, so the handling is called
  // directly. Calling it in the other branch too would run it twice.
  if (option->isChecked()) {
    OnOptionClicked(group, index);
  } else {
    option->setChecked(true);  // runs the handling through idToggled
  }
}

void FrmBattleMovement::OnOptionClicked(QButtonGroup* group, int index) {
  if (group == optRules_) {
    // Must come first: SetStandardFieldsState reads the rules set back from turn_. The index has
    // to be 0 or 1, the extent of kRulesOfOption.
    turn_.SetRules(kRulesOfOption[index]);
    SetStandardFieldsState();
  } else if (group == optShip_) {
    turn_.SetShipSize(index);
  } else if (group == optMission_) {
    // The option index is itself the mission value, so index 1 must stay Attack Trnspts, the value
    // the zone table tests for.
    turn_.SetMission(index);
  }
}

void FrmBattleMovement::SetStandardFieldsState() {
  const bool standard = ReadsForcesInformation(turn_.Rules());
  // The sector box is left out because both rules sets read it.
  for (QLineEdit* box : {txtDistRef_, txtDistZone_, txtJapShips_,
                         txtUSShips_, txtZone_}) {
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

void FrmBattleMovement::OnSectorChanged(const QString& text) {
  const std::optional<double> sector = ReadNumber(text.toStdString());
  // This runs on every edit, so typing 12 looks up sector 1 and then 12. Text that is no number,
  // or a number without a colour, keeps the last background.
  if (!sector) return;
  if (const std::optional<QColor> colour = SectorColour(*sector)) {
    picHex_->SetBackground(*colour);
  }
}

void FrmBattleMovement::OnGetResult() {
  const StandardInputs texts{
      .sector = Text(txtSector_),
      .zone = Text(txtZone_),
      .jap_ships = Text(txtJapShips_),
      .dist_ref = Text(txtDistRef_),
      .dist_zone = Text(txtDistZone_),
      .us_ships = Text(txtUSShips_),
  };
  const TurnOutcome outcome = turn_.Run(texts, context_.random);
  if (const auto* message = std::get_if<InputMessage>(&outcome)) {
    ShowInputMessage(*message);
    // Nothing is logged, and the previous result stays in the boxes.
    return;
  }
  // The Standard rules chose the ship size from the formation; the player
  // sees that option selected.
  if (const std::optional<int> selected =
          std::get<TurnResult>(outcome).selected_ship_size) {
    // Must precede the logging, which takes the ship size from the checked button's caption.
    // SelectOption also passes the size to turn_, even if that option was already selected.
    SelectOption(optShip_, *selected);
  }
  // Shown before it is logged, because the history row is read from the result boxes and the
  // hexagon.
  ShowResult();
  LogShownResult();
}

void FrmBattleMovement::ShowInputMessage(const InputMessage& message) {
  context_.show_message(this, {QString::fromStdString(message.text),
                               QString::fromStdString(message.title)});
}

void FrmBattleMovement::ShowResult() {
  const MovementState& state = turn_.State();
  ShowResultText(txtDieRoll_, QString::number(state.die_roll));
  const QString orders = QString::fromStdString(state.orders);
  // Fitting starts from the stored full-size font, not the box's current one; otherwise short
  // orders would stay small after a long text had shrunk them.
  txtOrders_->setFont(FontToFit(orders_font_, orders, TextWidth(txtOrders_)));
  ShowResultText(txtOrders_, orders);
  HighlightHexSide(state.facing_side);
}

void FrmBattleMovement::HighlightHexSide(std::int16_t h) {
  picHex_->HighlightHexSide(h);
}

}  // namespace vantor
