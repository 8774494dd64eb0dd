// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// MovementWindow (objectName "frmBattleMovement"): the one window of
// Helmplot.
//
// The player picks the rules set, ship size and Japanese mission, types the
// sector (and under the Standard rules the zone and forces information) and
// presses Get Result; the window rolls through the movement rules and shows
// the die roll, the movement orders and the hex side the formation faces.
// The hexagon takes the colour of the typed sector.
//
// The window is built with the tables already loaded (see startup.h). Its
// MovementTurn (movement/movement_turn.h) owns them and the latest result,
// and makes every check and roll; the window keeps the player's choices,
// hands the turn one request of those choices and the texts as typed, and
// shows the record it answers. The die is rolled with the random source of its
// WindowContext (the program's, or a scripted one in tests), which must outlive
// it. Every control carries a fixed name as its objectName (arrays as
// "optRules_0", "Label1_4", ...), which is how tests, the browser pages and
// screen readers find it; its member is named for what it is.
//
// History: every result the window shows is a row of its "Helmplot History"
// window (Ctrl+H or the right-click menu, which also offers "About…"), made
// from the result's record (movement_ui/movement_window_history.cpp),
// saved as `saving` says (ui_common/history.h).
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include "common/random_source.h"
#include "movement/movement_choices.h"
#include "movement/movement_request.h"
#include "movement/movement_state.h"
#include "movement/movement_tables.h"
#include "movement/movement_turn.h"
#include "ui_common/history.h"
#include "ui_common/message.h"
#include "ui_common/window_context.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vantor {

class HexView;
class TableControl;

class MovementWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and runs its opening: Basic, Light and Bombardment
  // selected (with their click handling), results cleared, all hex sides
  // black. The window is not shown.
  MovementWindow(MovementTables tables, WindowContext context,
                 QWidget* parent = nullptr);
  ~MovementWindow() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // movement_window_controls.cpp: the controls as designed.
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
  // Opens the zone and forces boxes for input under the rules set that
  // reads them, and greys them otherwise.
  void SetStandardFieldsState();
  void OnSectorChanged(const QString& text);
  void OnGetResult();
  void ShowInputMessage(const InputMessage& message);
  // Puts a result on screen: die roll, orders and the lit hex side, and the
  // ship size it used chosen.
  void ShowResult(const MovementRecord& record);
  // Lights side h of the hexagon yellow, the others black; none for h
  // outside 0..5.
  void HighlightHexSide(int h);

  // movement_window_history.cpp.
  void CreateHistory(const WindowContext& context);
  // Logs a result shown, with the choices and texts it came from.
  void LogResult(const MovementRecord& record);
  // A result's cells in the history's columns.
  QStringList ResultCells(const MovementRecord& record) const;

  // movement_window_table.cpp: the window at a shared table. AskTable
  // sends the request there and returns true when the window is at one.
  void CreateTable(const WindowContext& context);
  bool AskTable(const MovementRequest& request);

  MovementTurn turn_;
  // The player's choices, as the option buttons show them.
  RulesSet rules_ = RulesSet::kBasic;
  ShipSize shipSize_ = ShipSize::kLight;
  Mission mission_ = Mission::kBombardment;
  WindowContext context_;
  bool centred_ = false;
  HistoryController* history_ = nullptr;
  TableControl* table_ = nullptr;

  QGroupBox* rulesFrame_ = nullptr;
  QGroupBox* resultsFrame_ = nullptr;
  QGroupBox* forcesFrame_ = nullptr;
  QGroupBox* shipSizeFrame_ = nullptr;
  QGroupBox* missionFrame_ = nullptr;
  // The option arrays, each one group whose ids are the option indices.
  QButtonGroup* rulesGroup_ = nullptr;
  QButtonGroup* shipSizeGroup_ = nullptr;
  QButtonGroup* missionGroup_ = nullptr;
  QLineEdit* sectorBox_ = nullptr;
  QLineEdit* zoneBox_ = nullptr;
  QLineEdit* japaneseShipsBox_ = nullptr;
  QLineEdit* refShipDistanceBox_ = nullptr;
  QLineEdit* edgeDistanceBox_ = nullptr;
  QLineEdit* usShipsBox_ = nullptr;
  QLineEdit* dieRollBox_ = nullptr;
  QLineEdit* ordersBox_ = nullptr;
  HexView* hexView_ = nullptr;
  QPushButton* getResultButton_ = nullptr;
  // The result boxes' own fonts, set with the first result; orders too
  // long for theirs are shown smaller.
  QFont dieRollFont_;
  QFont ordersFont_;
};

}  // namespace vantor
