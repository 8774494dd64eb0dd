// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Two gunnery windows at one table on a real mosquitto, in a network
// namespace of this test's own, played as two players would: each joins
// through the "Table" dialog, a draw on one shows in the other's history,
// checked; a draw while the other device is stopped waits for it, and
// giving the wait up makes the result void; the log a player saves from
// "Table's Log…" passes the checking command.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gunnery/load_card_data.h"
#include "gunnery/testing/card_file_fixture.h"
#include "gunnery_ui/gunnery_window.h"
#include "gunnery_ui/tests/test_cards.h"
#include "table/testing/broker.h"
#include "table/testing/check_command.h"
#include "ui_common/controls.h"
#include "ui_common/history.h"
#include "ui_common/history/history_model.h"
#include "ui_common/program.h"
#include "ui_common/table.h"
#include "ui_common/table/table_dialog.h"
#include "ui_common/table/table_folder.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/table_driver.h"
#include "ui_common/testing/window_toolkit.h"

namespace vantor::testing {
namespace {

constexpr int kWaitMs = 20'000;

// One player's Broadside window, reading the shipped data files, whose
// digests its join carries.
struct Player {
  // With `history_folder`, the history is saved there, in the file of
  // one fixed day, or of the day `today` says.
  explicit Player(const QString& name,
                  const QString& data_folder = VANTOR_DATA_DIR,
                  const QString& history_folder = QString(),
                  const QDate* today = nullptr)
      : name(name), random(ScriptedDecks(std::vector<std::vector<int>>(4))) {
    HistorySaving saving;
    saving.folder = history_folder;
    saving.today = [today] { return today ? *today : QDate(2027, 1, 4); };
    window = std::make_unique<GunneryWindow>(
        TestCardTable(),
        WindowContext{
            .random = random,
            .show_message = messages.Sink(),
            .data_files =
                DataFilePaths(std::filesystem::path(data_folder.toStdString()),
                              kCardFileNames),
            .saving = saving,
            .offer_file = [this](const QByteArray& bytes, const QString& name) {
              offered.append({bytes, name});
              return std::optional<QString>();
            }});
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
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

  // The table's randomness may deal a Reshuffle card: then Shuffle is
  // what the player presses next. The history's event for it.
  QString Play() {
    if (Find<QPushButton>("cmdShuffle")->isEnabled()) {
      Find<QPushButton>("cmdShuffle")->click();
      return "Shuffle (pressed)";
    }
    Draw();
    return "Draw";
  }

  // DRAW or Shuffle, whichever the table's last card asks for.
  bool CanPlay() const {
    return Find<QPushButton>("cmdDrawCard")->isEnabled() ||
           Find<QPushButton>("cmdShuffle")->isEnabled();
  }

  QString name;
  ScriptedRandomSource random;
  MessageRecorder messages;
  // What "Table's Log…" offered to save: the bytes, and the name.
  QList<QPair<QByteArray, QString>> offered;
  std::unique_ptr<GunneryWindow> window;
};

class GunneryWindowAtATable : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }

  PrivateHome home_;
};

TEST_F(GunneryWindowAtATable, ADrawShowsCheckedAtTheOtherAndAGiveUpIsVoid) {
  Broker broker({{{"Anna", "Anna-password"}, {"Bob", "Bob-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  Player anna("Anna");
  auto bob = std::make_unique<Player>("Bob");
  ASSERT_TRUE(SitAtOneTable(broker.webSocketUrl(),
                            {{anna.window.get(), "Anna"},
                             {bob->window.get(), "Bob"}}));

  KeepPicture(ShownTableDialog(anna.window.get()), "table_dialog_joined");
  CloseTableDialog(anna.window.get());
  anna.Draw();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return HistoryHasTableRow(bob->window.get(), "Draw", "Anna", "Checked"); },
      kWaitMs));
  KeepPicture(ShownHistory(bob->window.get()), "history_of_the_other");
  // The requester has the last answer a moment after the answerer.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !anna.Find<QLineEdit>("txtHullBoxes")->text().isEmpty(); },
      kWaitMs));
  EXPECT_TRUE(HistoryHasTableRow(anna.window.get(), "Draw", "Anna", "Checked"));
  EXPECT_EQ(anna.window->windowTitle(), "Vantor Gunnery Cards");
  EXPECT_EQ(bob->window->windowTitle(),
            "Vantor Gunnery Cards — Anna: Draw (checked)");
  EXPECT_TRUE(bob->Find<QLineEdit>("txtHullBoxes")->text().isEmpty());

  // The log Anna saves is her device's, byte for byte, under its own name,
  // and it checks.
  auto* save_log = anna.window->findChild<QAction*>("mnuTableLog");
  ASSERT_NE(save_log, nullptr);
  ASSERT_TRUE(save_log->isVisible());
  save_log->trigger();
  ASSERT_EQ(anna.offered.size(), 1);
  const QString log_name = "Friday Anna broadside.jsonl";
  QFile log(QDir(TableFolder()).filePath(log_name));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
  EXPECT_EQ(anna.offered[0].first, log.readAll());
  EXPECT_EQ(anna.offered[0].second, log_name);
  const QTemporaryDir copied;
  QFile copy(copied.filePath(anna.offered[0].second));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(anna.offered[0].first);
  copy.close();
  QString checked;
  EXPECT_EQ(RunCheckCommand(VANTOR_TABLE_CHECK, copy.fileName(),
                            "Three ships at dawn", VANTOR_DATA_DIR, kWaitMs,
                            &checked),
            0)
      << checked.toStdString();
  EXPECT_TRUE(anna.messages.Messages().empty());

  // Bob's device stops without leaving: Anna's next draw waits for it.
  bob.reset();
  ASSERT_TRUE(anna.CanPlay());
  const QString asked = anna.Play();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return anna.window->windowTitle().endsWith("Waiting for Bob…");
      },
      kWaitMs))
      << anna.window->windowTitle().toStdString() << "; "
      << (anna.messages.Messages().empty()
              ? std::string("no message")
              : anna.messages.Messages().back().text.toStdString())
      << "; " << HistoryHasTableRow(anna.window.get(), "Draw", "Anna", "Checked");
  EXPECT_FALSE(anna.CanPlay());
  KeepPicture(anna.window.get(), "window_waiting");
  auto* give_up = anna.window->findChild<QAction*>("mnuTableGiveUp");
  ASSERT_NE(give_up, nullptr);
  ASSERT_TRUE(give_up->isVisible());
  give_up->trigger();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return HistoryHasTableRow(anna.window.get(), asked, "Anna",
                                  "Void, withheld by Bob");
      },
      kWaitMs));
  EXPECT_TRUE(anna.CanPlay());
  EXPECT_EQ(anna.window->windowTitle(), "Vantor Gunnery Cards");
  KeepPicture(ShownHistory(anna.window.get()), "history_with_a_void");
  EXPECT_TRUE(anna.messages.Messages().empty());
}

// What the dialog says to a name that cannot be a level of the table's
// topics, before anything is sent.
TEST_F(GunneryWindowAtATable, NamesWithTopicCharactersAreRefusedInWords) {
  const struct {
    const char* table;
    const char* player;
    const char* said;
  } cases[] = {
      {"Friday", "An+na", "A player's name may not contain +."},
      {"Friday", "Anna#2", "A player's name may not contain #."},
      {"Friday", "Anna/Bob", "A player's name may not contain /."},
      {"Friday", "$Anna", "A player's name may not contain $."},
      {"Friday", "An\tna", "A player's name may not contain control characters."},
      {"Fri/day", "Anna", "A table's name may not contain /."},
      {"Friday#", "Anna", "A table's name may not contain #."},
  };
  Player anna("Anna");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    const QString player = QString::fromUtf8(c.player);
    JoinTable(anna.window.get(), {QUrl("ws://localhost:1883"),
                                  QString::fromUtf8(c.table), player, "", ""});
    EXPECT_EQ(TableStatus(anna.window.get()), c.said);
    EXPECT_FALSE(TableOf(anna.window.get())->AtTable());
  }
  JoinTable(anna.window.get(),
            {QUrl("http://localhost:1883"), "Friday", "Anna", "", ""});
  EXPECT_FALSE(TableOf(anna.window.get())->AtTable());
  EXPECT_FALSE(TableStatus(anna.window.get()).isEmpty());
  KeepPicture(ShownTableDialog(anna.window.get()), "table_dialog_refused");
}

// The last table is remembered, its secrets only when asked; a device that
// was at a table when it closed asks to join again, and does not by itself.
TEST_F(GunneryWindowAtATable, TheLastTableIsRememberedAndRejoiningIsAsked) {
  Broker broker(BrokerOptions{{{"Anna", "Anna-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  for (const bool remember : {false, true}) {
    SCOPED_TRACE(remember ? "remembered" : "not remembered");
    QSettings().clear();
    {
      Player anna("Anna");
      TableOf(anna.window.get())->ShowDialog();
      auto* box = TableOf(anna.window.get())
                      ->Dialog()
                      ->findChild<QCheckBox*>("chkTableRemember");
      box->setChecked(remember);
      ASSERT_TRUE(SitAtOneTable(broker.webSocketUrl(),
                                {{anna.window.get(), "Anna"}}));
    }  // closed while at the table
    Player again("Anna");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          auto* table = TableOf(again.window.get());
          return table->Dialog() && table->Dialog()->isVisible();
        },
        kWaitMs));
    EXPECT_EQ(TableStatus(again.window.get()),
              "This device was at the table \"Friday\" when it last "
              "closed. Press Join to sit there again.");
    EXPECT_FALSE(TableOf(again.window.get())->AtTable());
    KeepPicture(TableOf(again.window.get())->Dialog(),
                remember ? "table_dialog_rejoin_remembered"
                         : "table_dialog_rejoin");
    const TableJoining typed = TableOf(again.window.get())->Dialog()->Joining();
    EXPECT_EQ(typed.broker, broker.webSocketUrl().toString() + "/");
    EXPECT_EQ(typed.table, "Friday");
    EXPECT_EQ(typed.player, "Anna");
    EXPECT_EQ(typed.password, remember ? "Anna-password" : "");
    EXPECT_EQ(typed.passphrase, remember ? "Three ships at dawn" : "");
    EXPECT_EQ(QSettings().allKeys().filter("pass").isEmpty(), !remember);
  }
}

// A second device under a name already at the table is told to choose
// another, and does not sit there.
TEST_F(GunneryWindowAtATable, ASecondPlayerOfTheSameNameMustChooseAnother) {
  Broker broker(BrokerOptions{{{"Anna", "Anna-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  Player anna("Anna");
  ASSERT_TRUE(
      SitAtOneTable(broker.webSocketUrl(), {{anna.window.get(), "Anna"}}));
  Player other("Anna");
  const PrivateHome another_machine;
  JoinTable(other.window.get(), {broker.webSocketUrl(), "Friday", "Anna",
                                 "Anna-password", "Three ships at dawn"});
  const QString told =
      "Another device is at the table as Anna: choose another name.";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return TableStatus(other.window.get()) == told; }, kWaitMs))
      << TableStatus(other.window.get()).toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !TableOf(other.window.get())->AtTable(); }, kWaitMs));
  EXPECT_TRUE(TableOf(anna.window.get())->AtTable());
}

// Closing while a result waits loses nothing: once both devices are back
// at the table, the result completes and shows, once, in both.
TEST_F(GunneryWindowAtATable, AResultWaitingAtCloseCompletesOnTheNextStart) {
  Broker broker({{{"Anna", "Anna-password"}, {"Bob", "Bob-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  auto anna = std::make_unique<Player>("Anna");
  auto bob = std::make_unique<Player>("Bob");
  ASSERT_TRUE(SitAtOneTable(broker.webSocketUrl(),
                            {{anna->window.get(), "Anna"},
                             {bob->window.get(), "Bob"}}));
  bob.reset();
  anna->Draw();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return anna->window->windowTitle().endsWith("Waiting for Bob…"); },
      kWaitMs));
  anna.reset();

  // Each starts again, is asked whether to join, and does.
  bob = std::make_unique<Player>("Bob");
  anna = std::make_unique<Player>("Anna");
  for (Player* player : {bob.get(), anna.get()}) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return TableOf(player->window.get())->Dialog() != nullptr; },
        kWaitMs));
  }
  ASSERT_TRUE(SitAtOneTable(broker.webSocketUrl(),
                            {{bob->window.get(), "Bob"},
                             {anna->window.get(), "Anna"}}));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !anna->Find<QLineEdit>("txtHullBoxes")->text().isEmpty() &&
               HistoryHasTableRow(bob->window.get(), "Draw", "Anna", "Checked");
      },
      kWaitMs));
  EXPECT_TRUE(HistoryHasRow(anna->window.get(), "Draw"));
  EXPECT_TRUE(anna->CanPlay());
}

// The table's rows that a device showed before it closed come back from
// today's file on the next start, given their player and check again by
// the table's log, and are not shown twice. An evening that runs past
// midnight goes on in the new day's file, whose rows come back the same.
class TableRowsOnRestart : public GunneryWindowAtATable,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(TableRowsOnRestart, ComeBackWithTheirCheck) {
  const bool past_midnight = GetParam();
  QDate today(2027, 1, 4);
  Broker broker({{{"Anna", "Anna-password"}, {"Bob", "Bob-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  const QTemporaryDir anna_days;
  const QTemporaryDir bob_days;
  const auto start = [&](std::unique_ptr<Player>& anna,
                         std::unique_ptr<Player>& bob) {
    anna = std::make_unique<Player>("Anna", VANTOR_DATA_DIR, anna_days.path(),
                                    &today);
    bob = std::make_unique<Player>("Bob", VANTOR_DATA_DIR, bob_days.path(),
                                   &today);
    return SitAtOneTable(broker.webSocketUrl(), {{anna->window.get(), "Anna"},
                                                 {bob->window.get(), "Bob"}});
  };
  const auto draws_at = [](QWidget* window) {
    int draws = 0;
    const HistoryModel& rows =
        window->findChild<HistoryController*>()->Model();
    for (int row = 0; row < rows.rowCount(); ++row) {
      draws += rows.Row(row).value(1) == "Draw";
    }
    return draws;
  };
  std::unique_ptr<Player> anna;
  std::unique_ptr<Player> bob;
  ASSERT_TRUE(start(anna, bob));
  const auto anna_draws = [&](int checked) {
    // The table's randomness may have dealt a Reshuffle card.
    auto* shuffle = anna->Find<QPushButton>("cmdShuffle");
    if (shuffle->isEnabled()) {
      shuffle->click();
      auto* draw = anna->Find<QPushButton>("cmdDrawCard");
      if (!QTest::qWaitFor(
              [&] { return !shuffle->isEnabled() && draw->isEnabled(); },
              kWaitMs)) {
        return false;
      }
    }
    anna->Draw();
    return QTest::qWaitFor(
        [&] {
          for (Player* player : {anna.get(), bob.get()}) {
            if (TableRowsOf(player->window.get(), "Draw", "Anna", "Checked") <
                checked) {
              return false;
            }
          }
          return true;
        },
        kWaitMs);
  };
  ASSERT_TRUE(anna_draws(1));
  if (past_midnight) {
    today = today.addDays(1);
    ASSERT_TRUE(anna_draws(2));
  }
  anna.reset();
  bob.reset();

  ASSERT_TRUE(start(anna, bob));
  for (Player* player : {anna.get(), bob.get()}) {
    SCOPED_TRACE(player->name.toStdString());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return HistoryHasTableRow(player->window.get(), "Draw", "Anna",
                                    "Checked");
        },
        kWaitMs));
    EXPECT_EQ(draws_at(player->window.get()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(SameDayAndPastMidnight, TableRowsOnRestart,
                         ::testing::Bool());

// A device whose data files differ from another player's is told which,
// and the two never play together.
TEST_F(GunneryWindowAtATable, DifferentDataFilesAreNamed) {
  QTemporaryDir folder;
  for (const char* name : kCardFileNames) {
    ASSERT_TRUE(QFile::copy(QDir(VANTOR_DATA_DIR).filePath(name),
                            QDir(folder.path()).filePath(name)));
  }
  QFile changed(QDir(folder.path()).filePath("CLData.txt"));
  ASSERT_TRUE(changed.open(QIODevice::Append));
  changed.write("\r\n");
  changed.close();
  Broker broker({{{"Anna", "Anna-password"}, {"Bob", "Bob-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  Player anna("Anna");
  Player bob("Bob", folder.path());
  JoinTable(anna.window.get(), {broker.webSocketUrl(), "Friday", "Anna",
                                "Anna-password", "Three ships at dawn"});
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return TableOf(anna.window.get())->Dialog() &&
                   TableStatus(anna.window.get()).contains("fingerprint"); },
      kWaitMs));
  JoinTable(bob.window.get(), {broker.webSocketUrl(), "Friday", "Bob",
                               "Bob-password", "Three ships at dawn"});
  const QString told =
      "This device's data files differ from Anna's: CLData.txt. The two "
      "cannot play together; use the same files, or only watch.";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (const Message& message : bob.messages.Messages()) {
          if (message.text == told) return true;
        }
        return false;
      },
      kWaitMs))
      << TableStatus(bob.window.get()).toStdString();
  // Anna's draw does not wait for Bob: he does not play with her.
  anna.Draw();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !anna.Find<QLineEdit>("txtHullBoxes")->text().isEmpty(); },
      kWaitMs));
  EXPECT_TRUE(HistoryHasRow(anna.window.get(), "Draw"));
}

// A refused password and a lost broker are told in words.
TEST_F(GunneryWindowAtATable, FaultsAreToldInWords) {
  Broker broker(BrokerOptions{{{"Anna", "Anna-password"}}});
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  Player anna("Anna");
  JoinTable(anna.window.get(), {broker.webSocketUrl(), "Friday", "Anna",
                                "not-the-password", "Three ships at dawn"});
  const QString refused = "The broker refused the user name or password.";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return TableStatus(anna.window.get()) == refused; }, kWaitMs))
      << TableStatus(anna.window.get()).toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !TableOf(anna.window.get())->AtTable(); }, kWaitMs));
  ASSERT_FALSE(anna.messages.Messages().empty());
  EXPECT_EQ(anna.messages.Messages().back().text, refused);

  ASSERT_TRUE(
      SitAtOneTable(broker.webSocketUrl(), {{anna.window.get(), "Anna"}}));
  broker.stop();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return anna.window->windowTitle() ==
               "Vantor Gunnery Cards — Lost the table's broker; trying again…";
      },
      kWaitMs))
      << anna.window->windowTitle().toStdString();
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return anna.window->windowTitle() == "Vantor Gunnery Cards"; },
      kWaitMs))
      << anna.window->windowTitle().toStdString();
}

}  // namespace
}  // namespace vantor::testing
