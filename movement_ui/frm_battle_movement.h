// frmBattleMovement: the one window of Helmplot.
//
// The player picks the rules set, ship size and Japanese mission, types the
// sector (and under the Standard rules the zone and forces information) and
// presses Get Result; the window rolls through the movement rules and shows
// the die roll, the movement orders and the hex side the formation faces.
// The hexagon takes the colour of the typed sector.
//
// The window is built with the tables already loaded (see startup.h), and
// owns them and MovementState. It rolls the die with the random source of
// its WindowContext (the program's, or a scripted one in tests), which must
// outlive it. Every control carries its name from the window's design, as
// its member and as objectName (arrays as "optRules_0", "Label1_4", ...),
// which is how tests find them.
//
// History: every result the window shows is a row of its "Helmplot History"
// window (Ctrl+H or the right-click menu, which also offers "About…"), with
// the inputs it came from (movement_ui/frm_battle_movement_history.cpp),
// saved as `saving` says (ui_common/history.h).
#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>

#include "common/random_source.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"
#include "ui_common/history.h"
#include "ui_common/message.h"
#include "ui_common/window_context.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vantor {

class PicHex;

class FrmBattleMovement : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and runs its opening: Basic, Light and Bombardment
  // selected (with their click handling), results cleared, all hex sides
  // black. The window is not shown.
  FrmBattleMovement(MovementTables tables, WindowContext context,
                    QWidget* parent = nullptr);
  ~FrmBattleMovement() override;

  // Read-only: the state the next result is rolled from, which the rules
  // define and the window shows only in part.
  const MovementState& State() const { return state_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The index of "Basic" in optRules; "Standard" is 1.
  static constexpr int kBasicRules = 0;

  // frm_battle_movement_controls.cpp: the controls as designed.
  void CreateControls();
  void CreateOptionFrames();
  void CreateForcesFrame();
  void CreateResultsFrame();
  void CreateButtons();
  void SetFocusOrder();

  void ConnectHandlers();
  void OpenWindow();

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
  // Puts MovementState on screen: die roll, orders and the lit hex side.
  void ShowResult();
  // Lights side h of the hexagon yellow, the others black; none for h
  // outside 0..5.
  void HighlightHexSide(std::int16_t h);

  // frm_battle_movement_history.cpp.
  void CreateHistory(const WindowContext& context);
  // Logs the result on screen with the rules set and inputs it came from.
  void LogShownResult();

  MovementTables tables_;
  WindowContext context_;
  MovementState state_;
  bool centred_ = false;
  HistoryController* history_ = nullptr;

  QGroupBox* Frame1_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QGroupBox* Frame3_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
  QGroupBox* Frame5_ = nullptr;
  // The option arrays, each one group whose ids are the option indices.
  QButtonGroup* optRules_ = nullptr;
  QButtonGroup* optShip_ = nullptr;
  QButtonGroup* optMission_ = nullptr;
  QLineEdit* txtSector_ = nullptr;
  QLineEdit* txtZone_ = nullptr;
  QLineEdit* txtJapShips_ = nullptr;
  QLineEdit* txtDistRef_ = nullptr;
  QLineEdit* txtDistZone_ = nullptr;
  QLineEdit* txtUSShips_ = nullptr;
  QLineEdit* txtDieRoll_ = nullptr;
  QLineEdit* txtOrders_ = nullptr;
  PicHex* picHex_ = nullptr;
  QPushButton* cmdGet_ = nullptr;
  // The orders box's own font; orders too long for it are shown smaller.
  QFont orders_font_;
};

}  // namespace vantor
