// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A results window on small made-up tables, with a scripted die and the
// message boxes recorded instead of shown, for tests that use it as a
// player would (ui_common/testing/window_fixture.h).
//
// The tables: the orders entry of die roll r, ship size s and sector n reads
// "<r>L<n>" for Light and "<r>H<n>" for Heavy ("4L5"); its hex side is
// (r + n) mod 6. So Basic sector 5 with a roll of 4 shows "4L5" on side 3.
// Only die roll 10, Heavy, sector 17 has long orders, kLongOrders. Light
// sector 1 has two odd entries: die roll 1 has empty orders (the Standard
// rules roll again), and die roll 2 faces side kNoSide, which lights none.
#pragma once

#include <gtest/gtest.h>

#include <QTime>
#include <vector>

#include "common/testing/scripted_random_source.h"
#include "movement_ui/hex_view.h"
#include "movement_ui/movement_window.h"
#include "ui_common/testing/window_fixture.h"

namespace vantor::testing {

inline constexpr char kLongOrders[] =
    "Turn away from nearest enemy, open to torpedo range";
inline constexpr int kNoSide = 6;
// The time the window's history rows are stamped with.
inline const QTime kHistoryTime{21, 5, 9};

// The made-up tables described above.
Result<MovementTables> MadeUpTables();

// The pixel in the middle of a hex side's line, in the HexView.
QPoint MiddleOfSide(int side);
// The middle of the hexagon, where only its background is drawn.
inline constexpr QPoint kMiddleOfHexagon{52, 52};

class MovementWindowFixture : public WindowFixture<MovementWindow> {
 protected:
  // Opens the window for every test.
  void SetUp() override;

  // Opens (and shows) the window on the made-up tables.
  MovementWindow& Open();

  // The next die rolls, in order; a roll beyond them fails the test.
  void SetDice(const std::vector<int>& faces);

  HexView* Hex() const { return Find<HexView>("picHex"); }
  // The hexagon's background as drawn, at its middle.
  QColor HexBackground() const;

  void ClickGetResult() { Click(Button("cmdGet")); }
  void SelectStandard() { Click(Option("optRules", 1)); }

  // Types the six Standard texts into their boxes (selects Standard first).
  struct StandardTexts {
    const char* sector;
    const char* zone;
    const char* jap_ships;
    const char* dist_ref;
    const char* dist_zone;
    const char* us_ships;
  };
  void EnterStandard(const StandardTexts& texts);

  ScriptedRandomSource random_{{}};
};

}  // namespace vantor::testing
