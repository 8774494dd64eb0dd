// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Two gunnery windows at one table on a real mosquitto, in a network
// namespace of this test's own, played as two players would: each joins
// through the "Table" dialog, a draw on one shows in the other's history,
// checked; a draw while the other device is stopped waits for it, and
// giving the wait up makes the result void.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "gunnery/load_card_data.h"
#include "gunnery/testing/card_file_fixture.h"
#include "gunnery_ui/gunnery_window.h"
#include "gunnery_ui/tests/test_cards.h"
#include "table/testing/broker.h"
#include "ui_common/controls.h"
#include "ui_common/program.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/table_driver.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

constexpr int kWaitMs = 20'000;

// One player's Broadside window, reading the shipped data files, whose
// digests its join carries.
struct Player {
  explicit Player(const QString& name)
      : name(name), random(ScriptedDecks(std::vector<std::vector<int>>(4))) {
    window = std::make_unique<GunneryWindow>(
        TestCardTable(),
        WindowContext{.random = random,
                      .show_message = messages.Sink(),
                      .data_files = DataFilePaths(
                          std::filesystem::path(VANTOR_DATA_DIR),
                          kCardFileNames)});
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void Join(const Broker& broker) {
    JoinTable(window.get(), {broker.webSocketUrl(), "Friday", name,
                             name + "-password", "Three ships at dawn"});
  }

  template <class Control>
  Control* Find(const QString& name) const {
    return FindControl<Control>(*window, name);
  }

  // A battleship firing at a cruiser at medium range.
  void Draw() {
    ClickOption(Find<QRadioButton>(ArrayName("optFiringShip", 1)));
    ClickOption(Find<QRadioButton>(ArrayName("optTargetShip", 0)));
    ClickOption(Find<QRadioButton>(ArrayName("optRange", 1)));
    auto* box = Find<QLineEdit>("txtGunPower");
    box->selectAll();
    QTest::keyClicks(box, "12");
    Find<QPushButton>("cmdDrawCard")->click();
  }

  QString name;
  ScriptedRandomSource random;
  MessageRecorder messages;
  std::unique_ptr<GunneryWindow> window;
};

class GunneryAtATable : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .removeRecursively();
  }
  void TearDown() override { QSettings().clear(); }
};

TEST_F(GunneryAtATable, ADrawShowsCheckedAtTheOtherAndAGiveUpIsVoid) {
  Broker broker({{{"Anna", "Anna-password"}, {"Bob", "Bob-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  Player anna("Anna");
  anna.Join(broker);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return TableStatus(anna.window.get()).contains("Its fingerprint is");
      },
      kWaitMs))
      << TableStatus(anna.window.get()).toStdString();
  EXPECT_TRUE(TableStatus(anna.window.get())
                  .contains("compare it with every other player's"));
  auto bob = std::make_unique<Player>("Bob");
  bob->Join(broker);
  for (Player* player : {&anna, bob.get()}) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return TableStatus(player->window.get())
              .contains("At the table: Anna, Bob.");
        },
        kWaitMs))
        << player->name.toStdString() << ": "
        << TableStatus(player->window.get()).toStdString();
    CloseTableDialog(player->window.get());
  }
  // Each commits to the other's stream once the other's join is in.
  QTest::qWait(500);

  anna.Draw();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return HistoryHasRow(bob->window.get(), "Draw (Anna, checked)"); },
      kWaitMs));
  // The requester has the last answer a moment after the answerer.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !anna.Find<QLineEdit>("txtHullBoxes")->text().isEmpty(); },
      kWaitMs));
  EXPECT_TRUE(HistoryHasRow(anna.window.get(), "Draw"));
  EXPECT_EQ(anna.window->windowTitle(), "Vantor Gunnery Cards");
  EXPECT_EQ(bob->window->windowTitle(),
            "Vantor Gunnery Cards — Anna: Draw (Anna, checked)");
  EXPECT_TRUE(bob->Find<QLineEdit>("txtHullBoxes")->text().isEmpty());

  // Bob's device stops without leaving: Anna's next draw waits for it.
  bob.reset();
  anna.Draw();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return anna.window->windowTitle().endsWith("Waiting for Bob…");
      },
      kWaitMs))
      << anna.window->windowTitle().toStdString();
  EXPECT_FALSE(anna.Find<QPushButton>("cmdDrawCard")->isEnabled());
  auto* give_up = anna.window->findChild<QAction*>("mnuTableGiveUp");
  ASSERT_NE(give_up, nullptr);
  ASSERT_TRUE(give_up->isVisible());
  give_up->trigger();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return HistoryHasRow(anna.window.get(),
                             "Draw (Anna, void, withheld by Bob)");
      },
      kWaitMs));
  EXPECT_TRUE(anna.Find<QPushButton>("cmdDrawCard")->isEnabled());
  EXPECT_EQ(anna.window->windowTitle(), "Vantor Gunnery Cards");
  EXPECT_TRUE(anna.messages.Messages().empty());
}

}  // namespace
}  // namespace vantor::testing
