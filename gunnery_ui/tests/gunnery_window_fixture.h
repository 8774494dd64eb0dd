// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A gunnery window opened on the test cards with scripted decks, for tests
// that use it as a player would: find controls by name, click, type, read
// (ui_common/testing/window_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTime>
#include <QToolButton>
#include <optional>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "gunnery_ui/gunnery_window.h"
#include "gunnery_ui/tests/test_cards.h"
#include "ui_common/testing/window_fixture.h"

namespace vantor::testing {

// The window tells "About…" its cards came from here, and stamps its
// history rows with this time.
inline constexpr char kCardDirectory[] = "/games/cards";
inline const QTime kHistoryTime{20, 15, 0};

class GunneryWindowFixture : public WindowFixture<GunneryWindow> {
 protected:
  // Opens (and shows) the window with decks scripted as ScriptedDecks does.
  GunneryWindow& Open(const std::vector<std::vector<int>>& shuffles = {});
  // Closes the window as the player does; it stores its placement.
  void Close();

  bool Visible(const char* name);
  // The arrow of udGunPower a screen reader names `name` ("Up", "Down").
  QToolButton* Arrow(const char* name);

  void Select(ShipType firing, ShipType target, RangeBand range);
  // Replaces the factor text by typing it.
  void TypeFactor(const QString& text);
  // Selects all three groups, types the factor and presses DRAW.
  void Draw(ShipType firing, ShipType target, RangeBand range,
            const QString& factor);

  // How far deck t has gone, as the line above the history's table says
  // after the ship type: "1 dealt, reshuffles by itself after 28 more
  // draws". The decks' order is never shown.
  QString DeckProgress(ShipType t);
  static QString DeckProgressAfter(int dealt);

  std::optional<ScriptedRandomSource> random_;
};

}  // namespace vantor::testing
