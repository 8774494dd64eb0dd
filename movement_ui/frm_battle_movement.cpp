#include "movement_ui/frm_battle_movement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <utility>
#include <variant>

#include "common/number_text.h"
#include "movement/basic_rules.h"
#include "movement/standard_rules.h"
#include "movement_ui/font_to_fit.h"
#include "movement_ui/pic_hex.h"
#include "movement_ui/sector_colour.h"

namespace vantor {
namespace {

constexpr int kBasicRules = 0;

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// The width a line edit has for its text: inside its frame, less the two
// pixels it keeps free on either side and the pixel of its cursor.
int TextWidth(const QLineEdit* box) {
  const int frame =
      box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const QMargins margins = box->textMargins();
  return box->width() - 2 * frame - margins.left() - margins.right() - 5;
}

}  // namespace

FrmBattleMovement::FrmBattleMovement(TablesLoader load_tables,
                                     RandomSource& random,
                                     ShowMessageBox show_message,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      random_(random),
      show_message_(std::move(show_message)) {
  setObjectName(QStringLiteral("frmBattleMovement"));
  setWindowTitle(tr("Vantor - Battle Movemnt Display Results Generator"));
  setWindowIcon(QIcon(QStringLiteral(":/vantor.png")));
  setFixedSize(601, 294);  // 9015 x 4410 twips
  BuildControls();
  SetFocusOrder();
  ConnectHandlers();
  OpenWindow(load_tables);
}

FrmBattleMovement::~FrmBattleMovement() = default;

void FrmBattleMovement::showEvent(QShowEvent* event) {
  // Centred once, on first showing, when the window's frame is known.
  if (!centred_ && screen() != nullptr) {
    centred_ = true;
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
  }
  QWidget::showEvent(event);
}

void FrmBattleMovement::ConnectHandlers() {
  for (QButtonGroup* group : {opt_rules_, opt_ship_, opt_mission_}) {
    // toggled rather than clicked: selecting an option from code must run
    // the click handling too.
    connect(group, &QButtonGroup::idToggled, this,
            [this, group](int index, bool checked) {
              if (checked) OnOptionClicked(group, index);
            });
  }
  connect(txt_sector_, &QLineEdit::textChanged, this,
          &FrmBattleMovement::OnSectorChanged);
  connect(cmd_get_, &QPushButton::clicked, this,
          &FrmBattleMovement::OnGetResult);
  for (QLineEdit* box : {txt_sector_, txt_zone_, txt_jap_ships_, txt_dist_ref_,
                         txt_dist_zone_, txt_us_ships_}) {
    connect(box, &QLineEdit::returnPressed, cmd_get_, &QPushButton::click);
  }
}

void FrmBattleMovement::OpenWindow(const TablesLoader& load_tables) {
  SelectOption(opt_rules_, kBasicRules);
  SelectOption(opt_ship_, 0);     // Light
  SelectOption(opt_mission_, 0);  // Bombardment
  txt_die_roll_->clear();
  txt_orders_->clear();
  HighlightHexSide(-1);
  Result<MovementTables> loaded = load_tables();
  if (loaded) {
    tables_.emplace(std::move(loaded).value());
  } else {
    load_error_ = loaded.error();
  }
}

void FrmBattleMovement::SelectOption(QButtonGroup* group, int index) {
  QAbstractButton* option = group->button(index);
  if (option == nullptr) return;
  if (option->isChecked()) {
    OnOptionClicked(group, index);
  } else {
    option->setChecked(true);  // runs the handling through idToggled
  }
}

void FrmBattleMovement::OnOptionClicked(QButtonGroup* group, int index) {
  if (group == opt_rules_) {
    SetStandardFieldsState(index);
  } else if (group == opt_ship_) {
    state_.ShipSize = static_cast<std::int16_t>(index);
  } else if (group == opt_mission_) {
    state_.Mission = static_cast<std::int16_t>(index);
  }
}

void FrmBattleMovement::SetStandardFieldsState(int rules) {
  const bool standard = rules != kBasicRules;
  for (QLineEdit* box : {txt_dist_ref_, txt_dist_zone_, txt_jap_ships_,
                         txt_us_ships_, txt_zone_}) {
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
  if (!sector) return;
  if (const std::optional<QColor> colour = SectorColour(*sector)) {
    pic_hex_->SetBackground(*colour);
  }
}

void FrmBattleMovement::OnGetResult() {
  if (!tables_) return;
  if (opt_rules_->button(kBasicRules)->isChecked()) {
    RunBasic();
  } else {
    RunStandard();
  }
}

void FrmBattleMovement::RunBasic() {
  BasicOutcome outcome =
      RunBasicRules(state_, *tables_, Text(txt_sector_), random_);
  if (const auto* message = std::get_if<InputMessage>(&outcome)) {
    ShowInputMessage(*message);
    return;
  }
  state_ = std::get<MovementState>(std::move(outcome));
  ShowResult();
}

void FrmBattleMovement::RunStandard() {
  const StandardInputs inputs{
      .sector = Text(txt_sector_),
      .zone = Text(txt_zone_),
      .jap_ships = Text(txt_jap_ships_),
      .dist_ref = Text(txt_dist_ref_),
      .dist_zone = Text(txt_dist_zone_),
      .us_ships = Text(txt_us_ships_),
  };
  StandardOutcome outcome = RunStandardRules(state_, *tables_, inputs, random_);
  if (const auto* message = std::get_if<InputMessage>(&outcome)) {
    ShowInputMessage(*message);
    return;
  }
  auto& result = std::get<StandardResult>(outcome);
  state_ = std::move(result.state);
  // The rules chose the ship size from the formation; the player sees that
  // option selected, and later requests use it.
  SelectOption(opt_ship_, result.selected_ship_size);
  ShowResult();
}

void FrmBattleMovement::ShowInputMessage(const InputMessage& message) {
  show_message_(this, QMessageBox::NoIcon,
                QString::fromStdString(message.title),
                QString::fromStdString(message.text));
}

void FrmBattleMovement::ShowResult() {
  txt_die_roll_->setText(QString::number(state_.DieRoll));
  const QString orders = QString::fromStdString(state_.Orders);
  txt_orders_->setFont(FontToFit(orders_font_, orders, TextWidth(txt_orders_)));
  txt_orders_->setText(orders);
  txt_orders_->setCursorPosition(0);
  HighlightHexSide(state_.FacingSide);
}

void FrmBattleMovement::HighlightHexSide(std::int16_t h) {
  pic_hex_->HighlightHexSide(h);
}

}  // namespace vantor
