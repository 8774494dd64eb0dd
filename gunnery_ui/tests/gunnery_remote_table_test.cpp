// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A Windows gunnery window at a table whose broker and other player are
// elsewhere (process_tests/windows_table.sh: a mosquitto and a headless
// Linux device, Wine in the same network namespace): it joins through the
// "Table" dialog with the table part linked into the program, draws, sees
// its draw checked, then waits for the other player's draw to come in
// checked. The environment names the broker and the other player
// (RemoteTableOfEnvironment).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "gunnery/load_card_data.h"
#include "gunnery/testing/card_file_fixture.h"
#include "gunnery_ui/gunnery_window.h"
#include "gunnery_ui/tests/test_cards.h"
#include "ui_common/controls.h"
#include "ui_common/history.h"
#include "ui_common/program.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/table_driver.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

// Wine starts slowly, and the other device asks only once it saw this
// window's draw.
constexpr int kWaitMs = 120'000;

TEST(GunneryWindowAtARemoteTable, DrawsAreCheckedBothWays) {
  const RemoteTable table = RemoteTableOfEnvironment();
  ASSERT_FALSE(table.broker.isEmpty());

  // The data files beside the executable, as beside a program: their
  // digests are the join's, and the other device reads the same files.
  ScriptedRandomSource random(ScriptedDecks(std::vector<std::vector<int>>(4)));
  MessageRecorder messages;
  HistorySaving saving;
  saving.today = [] { return QDate(2027, 1, 4); };
  GunneryWindow window(
      TestCardTable(),
      WindowContext{.random = random,
                    .show_message = messages.Sink(),
                    .data_files = DataFilePaths(
                        std::filesystem::path(
                            QCoreApplication::applicationDirPath().toStdWString()),
                        kCardFileNames),
                    .saving = saving});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const QString me = QStringLiteral("Anna");
  ASSERT_TRUE(SitAtRemoteTable(&window, table, me, kWaitMs));

  // A battleship firing at a cruiser at medium range.
  ClickOption(FindControl<QRadioButton>(window, ArrayName("optFiringShip", 1)));
  ClickOption(FindControl<QRadioButton>(window, ArrayName("optTargetShip", 0)));
  ClickOption(FindControl<QRadioButton>(window, ArrayName("optRange", 1)));
  auto* factor = FindControl<QLineEdit>(window, "txtGunPower");
  factor->selectAll();
  QTest::keyClicks(factor, "12");
  // The other device commits to this one's stream a moment after the
  // join: DRAW waits until the table lets it.
  auto* draw = FindControl<QPushButton>(window, "cmdDrawCard");
  ASSERT_TRUE(QTest::qWaitFor([&] { return draw->isEnabled(); }, kWaitMs));
  QTest::qWait(1000);
  draw->click();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return HistoryHasTableRow(&window, "Draw", me, "Checked"); },
      kWaitMs))
      << window.windowTitle().toStdString();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return HistoryHasTableRow(&window, "Draw", table.other, "Checked");
      },
      kWaitMs))
      << window.windowTitle().toStdString();
  EXPECT_TRUE(messages.Messages().empty())
      << messages.Messages().front().text.toStdString();
}

}  // namespace
}  // namespace vantor::testing
