// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Two movement windows at one table on a real mosquitto, in a network
// namespace of this test's own: a Get Result on one shows in the other's
// history, checked, and not in its result boxes; one made while the other
// device is stopped waits for it, and giving the wait up makes it void.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

#include "common/testing/scripted_random_source.h"
#include "movement/movement_tables.h"
#include "movement_ui/movement_window.h"
#include "table/testing/broker.h"
#include "ui_common/program.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/table_driver.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

constexpr int kWaitMs = 20'000;

std::unique_ptr<MovementWindow> OpenWindow(RandomSource& random,
                                           MessageRecorder& messages) {
  auto tables = LoadMovementTables(VANTOR_DATA_DIR);
  EXPECT_TRUE(tables) << tables.error();
  auto window = std::make_unique<MovementWindow>(
      std::move(tables).value(),
      WindowContext{.random = random,
                    .show_message = messages.Sink(),
                    .data_files = DataFilePaths(
                        std::filesystem::path(VANTOR_DATA_DIR),
                        kTableFileNames)});
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  return window;
}

// Under the Basic rules, sector 5.
void GetResult(QWidget* window) {
  auto* sector = FindControl<QLineEdit>(*window, "txtSector");
  sector->selectAll();
  QTest::keyClicks(sector, "5");
  FindControl<QPushButton>(*window, "cmdGet")->click();
}

QString DieRoll(QWidget* window) {
  return FindControl<QLineEdit>(*window, "txtDieRoll")->text();
}

class MovementWindowAtATable : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }

  PrivateHome home_;

  ScriptedRandomSource random_{{}};
  MessageRecorder messages_;
};

TEST_F(MovementWindowAtATable, AResultShowsCheckedAtTheOtherAndAGiveUpIsVoid) {
  Broker broker({{{"Anna", "Anna-password"}, {"Bob", "Bob-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  auto anna = OpenWindow(random_, messages_);
  auto bob = OpenWindow(random_, messages_);
  ASSERT_TRUE(SitAtOneTable(broker.webSocketUrl(),
                            {{anna.get(), "Anna"}, {bob.get(), "Bob"}}));

  GetResult(anna.get());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return HistoryHasTableRow(bob.get(), "Basic", "Anna", "Checked"); },
      kWaitMs));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !DieRoll(anna.get()).isEmpty(); }, kWaitMs));
  EXPECT_TRUE(DieRoll(bob.get()).isEmpty());
  EXPECT_TRUE(HistoryHasRow(anna.get(), "Basic"));

  bob.reset();
  GetResult(anna.get());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return anna->windowTitle().endsWith("Waiting for Bob…"); },
      kWaitMs))
      << anna->windowTitle().toStdString();
  EXPECT_FALSE(FindControl<QPushButton>(*anna, "cmdGet")->isEnabled());
  anna->findChild<QAction*>("mnuTableGiveUp")->trigger();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return HistoryHasTableRow(anna.get(), "Basic", "Anna",
                                  "Void, withheld by Bob");
      },
      kWaitMs));
  EXPECT_TRUE(FindControl<QPushButton>(*anna, "cmdGet")->isEnabled());
  EXPECT_TRUE(messages_.Messages().empty());
}

}  // namespace
}  // namespace vantor::testing
