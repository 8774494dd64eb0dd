// frmMain: Broadside's gunnery window, the program's only window.
//
// The player picks the firing ship type, the target ship type and the range
// band, enters the gunnery factor and presses DRAW; the window deals the next
// card of the firing type's deck and shows the hull boxes hit and the card's
// special damage, or the reshuffle banner when the card says "Reshuffle".
// While the banner shows, DRAW stays disabled whatever the inputs do: only
// Shuffle ends it, and it shuffles the deck that dealt the reshuffle card,
// whichever firing type is selected by then.
//
// The window owns the four decks and shuffles them while it opens. It reads
// the cards from a CardTable that must outlive it, and draws its chance from
// the random source it is given (the program's, or a scripted one in tests).
// Every control carries its name as its objectName ("txtGunPower",
// "optFiringShip_2", ...), so tests find them as a player would.
//
// Placement: opening restores the stored placement (gunnery_ui/placement.h);
// closing stores it again unless the window is minimised.
//
// History: every draw and every shuffle of the window's life is a row of
// its "Broadside History" window (Ctrl+H or the right-click menu, which also
// offers "About…"), with one line per deck above the table telling how far
// that deck has gone in this start (gunnery_ui/frm_main_history.cpp). Rows
// are saved as `saving` says (ui_common/history_and_about.h).
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

#include "common/random_source.h"
#include "gunnery/card_table.h"
#include "gunnery/decks.h"
#include "gunnery/ship_type.h"
#include "gunnery_ui/placement.h"
#include "ui_common/history_and_about.h"
#include "ui_common/history_model.h"
#include "ui_common/message.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantor {

class HistoryWindow;
class UpDown;

class FrmMain : public QWidget {
  Q_OBJECT

 public:
  // `data_files` are the card files the cards came from, for "About…";
  // `clock` stamps the history's rows, which are saved as `saving` says
  // (by default, not at all).
  FrmMain(const CardTable& cards, RandomSource& random,
          MessageSink show_message = ReportMessage,
          const QStringList& data_files = {},
          TimeOfDayClock clock = LocalTimeOfDay, HistorySaving saving = {},
          QWidget* parent = nullptr);

  // One option is selected in each of the three groups and the factor text
  // is neither "0" nor "" (exact comparisons: "00" and " 0" count).
  bool InputsComplete() const;

  const Decks& CurrentDecks() const { return decks_; }
  HistoryWindow& History() const { return *history_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // frm_main_layout.cpp: the controls, their fonts, colours and focus order.
  void CreateControls();
  void CreateShipFrames();
  void CreateRangeFrame();
  void CreateFactorFrame();
  void CreateButtons();
  void CreateResultFrame();
  void CreateBanner();
  void SetFocusOrder();

  void ConnectControls();
  void RestorePlacement();
  // Fixes the client size (never below the designed one); the stored size
  // counts as kept when client equals stored_client.
  void SetClientSize(const QSize& client, const QSize& stored_client);
  void StorePlacement() const;
  // Gives the outer frame the restored size once the frame's margins are
  // known (only after the window is shown).
  void FitOuterSize();

  void ApplyEnablingRule();
  void DrawCard();
  void Shuffle();

  // frm_main_history.cpp: the history window and what goes into it.
  enum class ShuffleCause { kOpening, kPressed, kAfter29Draws };
  void CreateHistory(const QStringList& data_files, TimeOfDayClock clock,
                     HistorySaving saving);
  // Shuffles deck t and logs it.
  void ShuffleDeck(ShipType t, ShuffleCause cause);
  void LogShuffle(ShipType t, ShuffleCause cause);
  // Logs a draw as its result boxes show it, then the deck's own reshuffle
  // if the draw ended with one.
  void LogDraw(ShipType f, ShipType g, RangeBand r, const DrawResult& result);
  void ShowDeckLines();
  // Shows the banner while deck `pending` waits for its shuffle, or the
  // result frame when none does, and switches DRAW and Shuffle to match.
  void ShowReshufflePending(std::optional<ShipType> pending);

  const CardTable& cards_;
  RandomSource& random_;
  MessageSink show_message_;
  Decks decks_;
  // The deck that dealt a reshuffle card and waits for Shuffle; empty when
  // none does.
  std::optional<ShipType> reshuffle_pending_;
  HistoryWindow* history_ = nullptr;

  // The placement the window opened with, the outer frame it asked for, and
  // the client size it set; closing keeps a stored value unless the window
  // moved off it, so opening and closing never drifts.
  Placement opened_;
  QRect opened_outer_;
  QSize fixed_client_;
  bool size_as_stored_ = true;
  bool outer_size_fitted_ = false;

  QGroupBox* Frame1_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QGroupBox* Frame3_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
  QGroupBox* Frame5_ = nullptr;
  std::array<QRadioButton*, kShipTypes> optFiringShip_{};
  std::array<QRadioButton*, kShipTypes> optTargetShip_{};
  std::array<QRadioButton*, kRangeBands> optRange_{};
  QButtonGroup* firing_group_ = nullptr;
  QButtonGroup* target_group_ = nullptr;
  QButtonGroup* range_group_ = nullptr;
  QLineEdit* txtGunPower_ = nullptr;
  UpDown* udGunPower_ = nullptr;
  QPushButton* cmdDrawCard_ = nullptr;
  QPushButton* cmdShuffle_ = nullptr;
  QLabel* lblHitBoxes_ = nullptr;
  QLineEdit* txtHullBoxes_ = nullptr;
  QLabel* lblSpecial_ = nullptr;
  QLineEdit* txtSpecial_ = nullptr;
  QLabel* lblReshuffle_ = nullptr;
};

}  // namespace vantor
