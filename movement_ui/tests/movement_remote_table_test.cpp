// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A Windows movement window at a table whose broker and other player are
// elsewhere (process_tests/windows_table.sh: a mosquitto and a headless
// Linux Helmplot device, Wine in the same network namespace): it joins
// through the "Table" dialog with the table part linked into the program,
// waits for the other player's Get Result to come in checked (by then
// each device has committed to the other's stream), then gets a result
// of its own and sees it checked. The environment names the broker and
// the other player (RemoteTableOfEnvironment).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "common/testing/scripted_random_source.h"
#include "movement/movement_tables.h"
#include "movement_ui/movement_window.h"
#include "ui_common/history.h"
#include "ui_common/program.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/table_driver.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

// Wine starts slowly, and the other device asks only once this window sat
// down.
constexpr int kWaitMs = 120'000;

TEST(MovementWindowAtARemoteTable, ResultsAreCheckedBothWays) {
  const RemoteTable table = RemoteTableOfEnvironment();
  ASSERT_FALSE(table.broker.isEmpty());

  // The data files beside the executable, as beside a program: their
  // digests are the join's, and the other device reads the same files.
  const std::filesystem::path folder(
      QCoreApplication::applicationDirPath().toStdWString());
  auto tables = LoadMovementTables(folder);
  ASSERT_TRUE(tables) << tables.error();
  ScriptedRandomSource random{{}};
  MessageRecorder messages;
  HistorySaving saving;
  saving.today = [] { return QDate(2027, 1, 4); };
  MovementWindow window(
      std::move(tables).value(),
      WindowContext{.random = random,
                    .show_message = messages.Sink(),
                    .data_files = DataFilePaths(folder, kTableFileNames),
                    .saving = saving});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const QString me = QStringLiteral("Anna");
  ASSERT_TRUE(SitAtRemoteTable(&window, table, me, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return HistoryHasTableRow(&window, "Basic", table.other, "Checked");
      },
      kWaitMs))
      << window.windowTitle().toStdString();
  // The other's result is in the history only, not in the result boxes.
  auto* die_roll = FindControl<QLineEdit>(window, "txtDieRoll");
  EXPECT_TRUE(die_roll->text().isEmpty());

  // Under the Basic rules, sector 5.
  auto* sector = FindControl<QLineEdit>(window, "txtSector");
  sector->selectAll();
  QTest::keyClicks(sector, "5");
  FindControl<QPushButton>(window, "cmdGet")->click();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return HistoryHasTableRow(&window, "Basic", me, "Checked"); },
      kWaitMs))
      << window.windowTitle().toStdString();
  EXPECT_FALSE(die_roll->text().isEmpty());
  EXPECT_TRUE(messages.Messages().empty())
      << messages.Messages().front().text.toStdString();
}

}  // namespace
}  // namespace vantor::testing
