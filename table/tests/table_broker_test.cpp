// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Two headless devices at one table on a real mosquitto configured as
// shipped, in a network namespace of this test's own.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "table/headless/headless_table_device.h"
#include "table/rules/program_rules.h"
#include "table/testing/broker.h"
#include "table/testing/check_command.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;
using testing::Broker;
using testing::BrokerOptions;

constexpr int kWaitMs = 20'000;
const QString kPassphrase = "Three ships at dawn";
const QJsonObject kDraw{
    {"firing", "CA"}, {"target", "BB"}, {"range", "medium"}, {"factor", "12"}};

// Runs the checking command on a log; its exit code, or -1.
int CheckCommand(const QString& log, QString* output) {
  return testing::RunCheckCommand(VANTOR_TABLE_CHECK, log, kPassphrase,
                                  VANTOR_DATA_DIR, kWaitMs, output);
}

// A headless device with what it signalled, written down.
struct Player {
  Player(const QString& name, const Broker& broker, const QString& folder,
         const TableRules& rules, bool opens, const QString& sitting = {},
         const QString& device_name = "broadside",
         std::function<void(std::function<void()>)> after_saved = {}) {
    HeadlessSetup setup;
    setup.broker = broker.webSocketUrl();
    setup.login = {name + "-" + device_name, name, name + "-password"};
    setup.timing.keep_alive = 2s;
    setup.timing.reconnect_delay = 100ms;
    setup.timing.reconnect_delay_max = 400ms;
    setup.device.place = {"Friday", sitting, name, "broadside"};
    setup.device.dataDigests =
        DataFileDigests(VANTOR_DATA_DIR, TableDataFiles(kBroadsideAtTable));
    setup.device.logPath = folder + "/" + name + ".jsonl";
    setup.device.secretsPath = folder + "/" + name + ".secrets.json";
    setup.device.rules = &rules;
    setup.joinAnnounced = !opens;
    setup.passphrase = kPassphrase;
    setup.afterSaved = std::move(after_saved);
    device = std::make_unique<HeadlessTableDevice>(setup);
    QObject::connect(device.get(), &HeadlessTableDevice::resultAccepted,
                     [this](const QString& stream, qint64 k,
                            const QJsonObject& record, bool checked) {
                       accepted[{stream, k}] = record;
                       if (!checked) ++unchecked;
                     });
    QObject::connect(device.get(), &HeadlessTableDevice::refused,
                     [this](const QString& reason) { refusals << reason; });
    QObject::connect(device.get(), &HeadlessTableDevice::failed,
                     [this](const QString& reason) { failure = reason; });
    logPath = setup.device.logPath;
  }

  bool Start() {
    device->start();
    return QTest::qWaitFor([&] { return device->isReady(); }, kWaitMs);
  }
  const TableLedger& Ledger() const { return device->device()->Ledger(); }

  std::unique_ptr<HeadlessTableDevice> device;
  std::map<std::pair<QString, qint64>, QJsonObject> accepted;
  int unchecked = 0;
  QStringList refusals;
  QString failure;
  QString logPath;
};

// The player asks for a draw (or Shuffle, when a deck waits for it), and
// it is accepted by every one of players and published.
void PlayOne(Player& player, const std::vector<Player*>& players) {
  auto asked = player.device->ask(kDraw);
  if (std::holds_alternative<QString>(asked) &&
      std::get<QString>(asked).endsWith("waits for Shuffle.")) {
    asked = player.device->ask({{"shuffle", true}});
  }
  ASSERT_TRUE(std::holds_alternative<qint64>(asked))
      << std::get<QString>(asked).toStdString();
  const QString stream = player.device->device()->Place().player;
  const qint64 k = std::get<qint64>(asked);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const TableResult* mine = player.Ledger().Find(stream, k);
        for (const Player* each : players) {
          if (!each->accepted.count({stream, k})) return false;
        }
        return mine && mine->state == TableResult::State::kPublished;
      },
      kWaitMs))
      << stream.toStdString() << " " << k;
}

BrokerOptions Players() {
  return {{{"Anna", "Anna-password"}, {"Bob", "Bob-password"}}};
}

// Each test's table: a broker with Anna's and Bob's logins, a folder for
// the devices' files, and Broadside's rules.
class TableOnABroker : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(broker_.start()) << broker_.error().toStdString();
    ASSERT_TRUE(loaded_) << loaded_.error();
  }
  const TableRules& rules() const { return *loaded_.value(); }

  Broker broker_{Players()};
  QTemporaryDir folder_;
  Result<std::unique_ptr<TableRules>> loaded_ =
      LoadTableRules(kBroadsideAtTable, VANTOR_DATA_DIR);
};

TEST_F(TableOnABroker, TwoDevicesAcceptTheSameRecordsAndTheirLogsCheck) {
  Player anna("Anna", broker_, folder_.path(), rules(), true);
  Player bob("Bob", broker_, folder_.path(), rules(), false);
  ASSERT_TRUE(anna.Start()) << anna.failure.toStdString();
  ASSERT_TRUE(bob.Start()) << bob.failure.toStdString();
  ASSERT_EQ(bob.device->sitting(), anna.device->sitting());
  // Each has committed to a chain for the other's stream.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return anna.Ledger().Covers("Bob", "Anna", 1) &&
               bob.Ledger().Covers("Anna", "Bob", 1);
      },
      kWaitMs));

  constexpr int kResults = 10;
  for (int i = 0; i < kResults; ++i) {
    PlayOne(anna, {&anna, &bob});
    PlayOne(bob, {&anna, &bob});
  }
  EXPECT_EQ(anna.accepted.size(), 2u * kResults);
  EXPECT_EQ(anna.accepted, bob.accepted);
  EXPECT_EQ(anna.unchecked + bob.unchecked, 0);
  EXPECT_TRUE(anna.refusals.isEmpty())
      << anna.refusals.join('\n').toStdString();
  EXPECT_TRUE(bob.refusals.isEmpty()) << bob.refusals.join('\n').toStdString();
  // Once the last result has reached both, they hold the same log.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const TableResult* last = anna.Ledger().Find("Bob", kResults);
        return last && last->state == TableResult::State::kPublished &&
               anna.device->device()->Fingerprint() ==
                   bob.device->device()->Fingerprint();
      },
      kWaitMs));

  for (const Player* player : {&anna, &bob}) {
    SCOPED_TRACE(player->logPath.toStdString());
    QString output;
    EXPECT_EQ(CheckCommand(player->logPath, &output), 0)
        << output.toStdString();
    EXPECT_EQ(output.count(" holds (checked with "), 2 * kResults)
        << output.toStdString();
    // One element, one input or one result changed: the check fails.
    const auto log =
        std::get<QList<LoggedMessage>>(ReadTableLog(player->logPath));
    const struct {
      const char* kind;
      QByteArray from;
    } changes[] = {{"/answer/", "\\\"element\\\":\\\""},
                   {"/request/", "\\\"factor\\\":\\\""},
                   {"/result/", "\\\"card\\\":"}};
    for (const auto& change : changes) {
      SCOPED_TRACE(change.kind);
      QList<LoggedMessage> changed = log;
      for (LoggedMessage& message : changed) {
        const qsizetype at = message.payload.indexOf(change.from);
        if (message.topic.contains(change.kind) && at >= 0) {
          const qsizetype digit = at + change.from.size();
          message.payload[digit] = message.payload[digit] == '1' ? '2' : '1';
          break;
        }
      }
      ASSERT_NE(changed, log);
      const QString path = player->logPath + ".changed";
      QFile::remove(path);
      for (const LoggedMessage& message : changed) {
        ASSERT_FALSE(AppendToTableLog(path, message));
      }
      EXPECT_EQ(CheckCommand(path, &output), 1) << output.toStdString();
      EXPECT_TRUE(output.contains("its authentication fails"))
          << output.toStdString();
    }
  }
}

// Where a file written is kept only once the platform is told to keep it
// (a browser's storage), what a device sends goes out once the log holding
// it is kept, in order, and never before.
TEST_F(TableOnABroker, AMessageGoesOutOnlyOnceTheLogHoldingItIsKept) {
  std::vector<std::function<void()>> keeping;
  const auto keep_all = [&] {
    for (std::function<void()>& then : std::exchange(keeping, {})) then();
  };
  Player anna("Anna", broker_, folder_.path(), rules(), true);
  Player bob("Bob", broker_, folder_.path(), rules(), false, {}, "broadside",
             [&](std::function<void()> then) {
               keeping.push_back(std::move(then));
             });
  ASSERT_TRUE(anna.Start()) << anna.failure.toStdString();
  ASSERT_TRUE(bob.Start()) << bob.failure.toStdString();
  // Bob's join and commitments are in his log, not yet at the broker.
  ASSERT_FALSE(keeping.empty());
  QFile log(bob.logPath);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("/Bob/")) << "nothing of Bob's logged";
  QTest::qWait(500);
  EXPECT_FALSE(anna.Ledger().Devices().contains("Bob"));
  keep_all();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        keep_all();
        return anna.Ledger().Covers("Bob", "Anna", 1) &&
               bob.Ledger().Covers("Anna", "Bob", 1);
      },
      kWaitMs));

  // Bob's request waits for his log, then plays out as any.
  const auto asked = bob.device->ask(kDraw);
  ASSERT_TRUE(std::holds_alternative<qint64>(asked))
      << std::get<QString>(asked).toStdString();
  const qint64 k = std::get<qint64>(asked);
  QTest::qWait(500);
  EXPECT_EQ(anna.Ledger().Find("Bob", k), nullptr);
  EXPECT_TRUE(bob.device->isSaving());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        keep_all();
        return anna.accepted.count({"Bob", k}) && bob.accepted.count({"Bob", k});
      },
      kWaitMs));
  EXPECT_EQ(anna.accepted, bob.accepted);
  EXPECT_TRUE(anna.refusals.isEmpty())
      << anna.refusals.join('\n').toStdString();
  EXPECT_TRUE(bob.refusals.isEmpty()) << bob.refusals.join('\n').toStdString();
}

TEST_F(TableOnABroker, ADeviceStartedAgainPlaysOnWithItsChains) {
  Player anna("Anna", broker_, folder_.path(), rules(), true);
  auto bob =
      std::make_unique<Player>("Bob", broker_, folder_.path(), rules(), false);
  ASSERT_TRUE(anna.Start()) << anna.failure.toStdString();
  ASSERT_TRUE(bob->Start()) << bob->failure.toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return anna.Ledger().Covers("Bob", "Anna", 1); }, kWaitMs));
  PlayOne(anna, {&anna, bob.get()});
  PlayOne(*bob, {&anna, bob.get()});
  const QString sitting = anna.device->sitting();
  const QString fingerprint = bob->device->device()->Fingerprint();

  // Bob's device is gone without a word, and started again at the sitting.
  bob.reset();
  bob = std::make_unique<Player>("Bob", broker_, folder_.path(), rules(), false,
                                 sitting);
  ASSERT_TRUE(bob->Start()) << bob->failure.toStdString();
  // Nothing new: the same log, the same chains, no second commitment.
  EXPECT_EQ(bob->device->device()->Fingerprint(), fingerprint);
  EXPECT_EQ(bob->Ledger().CommitmentCount("Bob", "Anna"), 1);
  EXPECT_EQ(bob->Ledger().CommitmentCount("Bob", "Bob"), 1);
  for (int i = 0; i < 3; ++i) {
    PlayOne(anna, {&anna, bob.get()});
    PlayOne(*bob, {&anna, bob.get()});
  }
  for (const QString stream : {"Anna", "Bob"}) {
    EXPECT_EQ(bob->Ledger().LastK(stream), 4);
    for (qint64 k = 1; k <= 4; ++k) {
      EXPECT_TRUE(bob->Ledger().Find(stream, k)->Checked());
      EXPECT_EQ(bob->Ledger().Find(stream, k)->record,
                anna.Ledger().Find(stream, k)->record);
    }
  }
  EXPECT_TRUE(anna.refusals.isEmpty())
      << anna.refusals.join('\n').toStdString();
  EXPECT_TRUE(bob->refusals.isEmpty())
      << bob->refusals.join('\n').toStdString();
  QString output;
  EXPECT_EQ(CheckCommand(bob->logPath, &output), 0) << output.toStdString();
}

// A second device under a name already at the table stops before it sends
// its join: the first plays on, and the second keeps no log.
TEST_F(TableOnABroker, ASecondDeviceOfOneNameStopsBeforeJoining) {
  QTemporaryDir other_machine;
  Player anna("Anna", broker_, folder_.path(), rules(), true);
  ASSERT_TRUE(anna.Start()) << anna.failure.toStdString();
  Player again("Anna", broker_, other_machine.path(), rules(), false, {},
               "tablet");
  again.device->start();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !again.failure.isEmpty(); }, kWaitMs));
  EXPECT_EQ(again.failure,
            "Another device is at the table as Anna: choose another name.");
  EXPECT_FALSE(again.device->isReady());
  EXPECT_FALSE(QFile::exists(again.logPath));
  PlayOne(anna, {&anna});
  EXPECT_TRUE(anna.refusals.isEmpty())
      << anna.refusals.join("; ").toStdString();
}

TEST_F(TableOnABroker, BadInputIsRefusedWithAPlainMessage) {
  // Anna's sitting announced by a device of another protocol version.
  ASSERT_EQ(broker_.mosquittoPub(
                {"-u", "Anna", "-P", "Anna-password", "-r", "-q", "1", "-t",
                 "vantor/Friday/Anna/sitting", "-m",
                 R"({"v":2,"sitting":"0123456789abcdef0123456789abcdef"})"}),
            0);
  Player bob("Bob", broker_, folder_.path(), rules(), false);
  bob.device->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bob.failure.isEmpty(); }, kWaitMs));
  EXPECT_EQ(bob.failure,
            "The table was made by protocol version 2; this "
            "device speaks version 1.");
  EXPECT_FALSE(bob.device->isReady());

  Player slash("Bo/b", broker_, folder_.path(), rules(), true);
  slash.device->start();
  EXPECT_EQ(slash.failure, "A player's name may not contain /.");
}

}  // namespace
}  // namespace vantor
