// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// GunneryWindow: Broadside's one window, the table where the gunnery cards
// are dealt.
//
// The player picks the firing ship type, the target ship type and the range
// band, types the gunnery factor and presses DRAW; the window deals the next
// card of the firing ship's deck and shows the hull boxes hit and the card's
// special damage, or the Reshuffle banner over them when the card says
// "Reshuffle". While the banner shows, DRAW stays disabled whatever the
// player changes: only Shuffle ends it, and it shuffles the deck that dealt
// the reshuffle card, whichever firing type is selected by then.
//
// The rules of the table are the window's GunneryTurn (gunnery/gunnery_turn.h):
// the window reads its controls, asks the turn, and shows what comes back. It
// is built with the cards already loaded (see startup.h), and its turn owns
// them and the four decks, shuffled while the window opens. It draws its chance
// from the random source of its WindowContext (the program's, or a scripted one
// in tests), which must outlive it. Each control's objectName is a fixed name
// ("cmdDrawCard", "optFiringShip_2", ...), which is how tests, the browser
// pages and screen readers find it; its member is named for what it is.
//
// Placement: opening restores the stored placement and closing stores it
// again unless the window is minimised (PlacementKeeper,
// gunnery_ui/placement.h).
//
// History: every draw and every shuffle of the window's life is a row of
// its "Broadside History" window (Ctrl+H or the right-click menu, which also
// offers "About…"), with one line per deck above the table telling how far
// that deck has gone in this start (gunnery_ui/gunnery_window_history.cpp).
// Rows are saved as `saving` says (ui_common/history.h).
#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "gunnery/card_table.h"
#include "gunnery/decks.h"
#include "gunnery/draw_record.h"
#include "gunnery/gunnery_turn.h"
#include "gunnery/ship_type.h"
#include "gunnery_ui/placement.h"
#include "ui_common/history.h"
#include "ui_common/message.h"
#include "ui_common/window_context.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantor {

class TableControl;
class UpDown;

class GunneryWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and runs its opening: the four decks shuffled, the
  // stored placement, DRAW and Shuffle disabled. The window is not shown.
  GunneryWindow(CardTable cards, WindowContext context,
                QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // gunnery_window_controls.cpp: the controls, their fonts, colours and
  // focus order.
  void CreateControls();
  void CreateShipFrames();
  void CreateRangeFrame();
  void CreateFactorFrame();
  void CreateButtons();
  void CreateResultFrame();
  void CreateBanner();
  void SetFocusOrder();

  void ConnectHandlers();
  void OpenWindow();

  // The options selected and the factor as typed.
  GunneryInputs ReadInputs() const;
  void OnInputChanged();
  void OnDrawCard();
  void OnShuffle();
  // Shows the banner while a deck waits for its shuffle, or the result
  // frame when none does, and DRAW and Shuffle as the turn allows.
  void ShowTurn();

  // gunnery_window_history.cpp: the history window and what goes into it.
  enum class ShuffleCause { kOpening, kPressed, kAfter29Draws };
  void CreateHistory(const WindowContext& context);
  void LogShuffle(ShipType t, ShuffleCause cause);
  // Logs a draw from its record, then the deck's own reshuffle if the draw
  // ended with one.
  void LogDraw(const DrawRecord& record);
  // One line per deck: how far it has gone since its last shuffle.
  void ShowDeckLines();

  // gunnery_window_table.cpp: the window at a shared table. Ask* send the
  // request there and return true when the window is at a table.
  void CreateTable(const WindowContext& context);
  bool AskTable(const GunneryRequest& request);
  bool AskTableShuffle();
  // The deck that waits for Shuffle: the table's, at a table.
  std::optional<ShipType> WaitingDeck() const;
  // How far deck t has gone: the table's count, at a table.
  DeckCount DeckCountNow(ShipType t) const;
  // This device's result waits at the table: DRAW and Shuffle stay off.
  bool TableWaits() const;

  WindowContext context_;
  // Takes its chance from context_, so comes after it.
  GunneryTurn turn_;
  HistoryController* history_ = nullptr;
  TableControl* table_ = nullptr;
  // The four decks' counts in this player's last record at the table.
  std::optional<std::array<DeckCount, kShipTypes>> tableDecks_;
  PlacementKeeper placement_;

  QGroupBox* firingShipFrame_ = nullptr;
  QGroupBox* targetShipFrame_ = nullptr;
  QGroupBox* rangeFrame_ = nullptr;
  QGroupBox* factorFrame_ = nullptr;
  QGroupBox* resultFrame_ = nullptr;
  // The option arrays, each one group whose ids are the places of their
  // choices in kShipOptions and kRangeOptions (gunnery_ui/gunnery_options.h).
  QButtonGroup* firingShipGroup_ = nullptr;
  QButtonGroup* targetShipGroup_ = nullptr;
  QButtonGroup* rangeGroup_ = nullptr;
  QLineEdit* factorBox_ = nullptr;
  UpDown* factorUpDown_ = nullptr;
  QPushButton* drawButton_ = nullptr;
  QPushButton* shuffleButton_ = nullptr;
  QLabel* hullBoxesLabel_ = nullptr;
  QLineEdit* hullBoxesBox_ = nullptr;
  QLabel* specialLabel_ = nullptr;
  QLineEdit* specialBox_ = nullptr;
  QLabel* reshuffleBanner_ = nullptr;
};

}  // namespace vantor
