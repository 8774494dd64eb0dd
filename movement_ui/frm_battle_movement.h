// frmBattleMovement: the one window of Helmplot.
//
// The player picks the rules set, ship size and Japanese mission, types the
// sector (and under the Standard rules the zone and forces information) and
// presses Get Result; the window rolls through the movement rules and shows
// the die roll, the movement orders and the hex side the formation faces.
// The hexagon takes the colour of the typed sector.
//
// Every control carries its name from the window's design as objectName
// (arrays as "optRules_0", "Label1_4", ...), which is how tests find them.
// The window owns its tables and MovementState; the random source and the
// message-box function are the caller's and must outlive the window.
#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/random_source.h"
#include "common/result.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"
#include "movement_ui/message_box.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace vantor {

class PicHex;

class FrmBattleMovement : public QWidget {
  Q_OBJECT

 public:
  using TablesLoader = std::function<Result<MovementTables>()>;

  // Builds the window and runs its opening sequence: Basic, Light and
  // Bombardment selected (with their click handling), results cleared, all
  // hex sides black, then load_tables called. The window is not shown; when
  // loading failed, LoadError() says why and the window must not be shown.
  FrmBattleMovement(TablesLoader load_tables, RandomSource& random,
                    ShowMessageBox show_message, QWidget* parent = nullptr);
  ~FrmBattleMovement() override;

  bool TablesLoaded() const { return tables_.has_value(); }
  const std::string& LoadError() const { return load_error_; }
  const MovementState& State() const { return state_; }

  // Puts MovementState on screen: die roll, orders and the lit hex side.
  void ShowResult();
  // Lights side h of the hexagon yellow, the others black; none for h
  // outside 0..5.
  void HighlightHexSide(std::int16_t h);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void SetFocusOrder();
  void ConnectHandlers();
  void OpenWindow(const TablesLoader& load_tables);

  // Selects option index of group and runs the group's click handling, also
  // when the option was already selected.
  void SelectOption(QButtonGroup* group, int index);
  void OnOptionClicked(QButtonGroup* group, int index);
  void SetStandardFieldsState(int rules);
  void OnSectorChanged(const QString& text);
  void OnGetResult();
  void RunBasic();
  void RunStandard();
  void ShowInputMessage(const InputMessage& message);

  RandomSource& random_;
  ShowMessageBox show_message_;
  std::optional<MovementTables> tables_;
  std::string load_error_;
  MovementState state_;
  bool centred_ = false;

  QButtonGroup* opt_rules_ = nullptr;
  QButtonGroup* opt_ship_ = nullptr;
  QButtonGroup* opt_mission_ = nullptr;
  QLineEdit* txt_sector_ = nullptr;
  QLineEdit* txt_zone_ = nullptr;
  QLineEdit* txt_jap_ships_ = nullptr;
  QLineEdit* txt_dist_ref_ = nullptr;
  QLineEdit* txt_dist_zone_ = nullptr;
  QLineEdit* txt_us_ships_ = nullptr;
  QLineEdit* txt_die_roll_ = nullptr;
  QLineEdit* txt_orders_ = nullptr;
  PicHex* pic_hex_ = nullptr;
  QPushButton* cmd_get_ = nullptr;
  // The orders box's own font; orders too long for it are shown smaller.
  QFont orders_font_;
};

}  // namespace vantor
