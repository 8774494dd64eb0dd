// A gunnery window opened on the test cards with scripted decks, for tests
// that use it as a player would: find controls by name, click, type, read.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QString>
#include <QTime>
#include <memory>
#include <optional>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "gunnery_ui/frm_main.h"
#include "gunnery_ui/tests/test_cards.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {

// The window tells "About…" its cards came from here, and stamps its
// history rows with this time.
inline constexpr char kCardDirectory[] = "/games/cards";
inline const QTime kHistoryTime{20, 15, 0};

class FrmMainTest : public ::testing::Test {
 protected:
  // Starts every test from an empty settings store.
  void SetUp() override;
  void TearDown() override;

  // Opens (and shows) the window with decks scripted as ScriptedDecks does.
  FrmMain& Open(const std::vector<std::vector<int>>& shuffles = {});
  FrmMain& Window() { return *window_; }
  // Closes the window as the player does; it stores its placement.
  void Close();

  template <class Widget>
  Widget* Find(const QString& name) {
    return FindControl<Widget>(*window_, name);
  }
  QRadioButton* Option(const char* group, int index);
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
  bool Visible(const char* name);
  // The arrow of udGunPower a screen reader names `name` ("Up", "Down").
  QToolButton* Arrow(const char* name);

  // Clicks an option as a player does (on its round button).
  void Click(QRadioButton* option);
  void Click(QPushButton* button);
  void Select(ShipType firing, ShipType target, RangeBand range);
  // Replaces the factor text by typing it.
  void TypeFactor(const QString& text);
  // Selects all three groups, types the factor and presses DRAW.
  void Draw(ShipType firing, ShipType target, RangeBand range,
            const QString& factor);

  // How Open's window saves its history: not at all unless a test says.
  HistorySaving saving_;
  std::optional<ScriptedRandomSource> random_;
  std::unique_ptr<FrmMain> window_;
  MessageRecorder messages_;
};

}  // namespace vantor::testing
