// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What goes wrong around a table on a real mosquitto, configured as
// shipped, in a network namespace of this test's own: the broker going
// away for a while, messages coming twice, a device that never answers,
// and what a player may get wrong when joining.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "table/fault_tests/seat.h"
#include "table/table_check.h"

namespace vantor::faults {
namespace {

using testing::Broker;

void ExpectEachCountedOnce(const Seat& seat) {
  for (const auto& [result, count] : seat.accepted) {
    EXPECT_EQ(count, 1) << seat.Player().toStdString() << " accepted "
                        << result.first.toStdString() << " " << result.second
                        << " " << count << " times";
  }
}

bool WaitSameFingerprint(const Seat& a, const Seat& b) {
  return QTest::qWaitFor(
      [&] { return a.Ledger().Fingerprint() == b.Ledger().Fingerprint(); },
      kWaitMs);
}

// Anna has opened a sitting and Bob has joined it, each committed to the
// other's stream, on a broker that knows the two of them.
class AnnaAndBob : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(broker_.start()) << broker_.error().toStdString();
    anna_.emplace("Anna", broker_.webSocketUrl(), folder_.path(), Opening());
    bob_.emplace("Bob", broker_.webSocketUrl(), folder_.path());
    ASSERT_TRUE(anna_->Start()) << anna_->failure.toStdString();
    ASSERT_TRUE(bob_->Start()) << bob_->failure.toStdString();
    ASSERT_TRUE(anna_->WaitPlaysWith(*bob_));
  }

  Broker broker_{Logins({"Anna", "Bob"})};
  QTemporaryDir folder_;
  std::optional<Seat> anna_;
  std::optional<Seat> bob_;
};

TEST_F(AnnaAndBob, ABrokerRestartedMidEveningLosesAndDoublesNothing) {
  Seat& anna = *anna_;
  Seat& bob = *bob_;
  ASSERT_EQ(anna.Ask(), 1);
  ASSERT_TRUE(bob.WaitAccepted("Anna", 1));
  ASSERT_TRUE(anna.WaitAccepted("Anna", 1));

  broker_.stop();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !anna.Device().session().isConnected() &&
               !bob.Device().session().isConnected();
      },
      kWaitMs));
  // Asked while the broker is away: saved, and waiting for it.
  ASSERT_EQ(anna.Ask(), 2) << anna.failure.toStdString();
  QTest::qWait(200);
  ASSERT_TRUE(broker_.start()) << broker_.error().toStdString();
  ASSERT_TRUE(anna.WaitAccepted("Anna", 2)) << anna.failure.toStdString();
  ASSERT_TRUE(bob.WaitAccepted("Anna", 2)) << bob.failure.toStdString();
  ASSERT_EQ(bob.Ask(), 1);
  ASSERT_TRUE(anna.WaitAccepted("Bob", 1));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const TableResult* last = bob.Ledger().Find("Bob", 1);
        return last && last->state == TableResult::State::kPublished;
      },
      kWaitMs));
  ASSERT_TRUE(WaitSameFingerprint(anna, bob));

  for (const Seat* seat : {&anna, &bob}) {
    SCOPED_TRACE(seat->Player().toStdString());
    ExpectEachCountedOnce(*seat);
    EXPECT_EQ(seat->accepted.size(), 3u);
    EXPECT_TRUE(seat->refusals.isEmpty())
        << seat->refusals.join('\n').toStdString();
    EXPECT_EQ(seat->Ledger().LastK("Anna"), 2);
    EXPECT_EQ(seat->Ledger().LastK("Bob"), 1);
  }
  EXPECT_EQ(anna.records, bob.records);

  // The broker kept the whole evening through its restart: a watcher who
  // comes now reads every result, and accepts the same log.
  Seat watcher("Cleo", broker_.webSocketUrl(), folder_.path(),
               With([&](SeatOptions& o) { o.watches = true; }));
  ASSERT_TRUE(watcher.Start()) << watcher.failure.toStdString();
  ASSERT_TRUE(WaitSameFingerprint(watcher, anna));
  for (const auto& [stream, k] :
       {std::pair{"Anna", 1}, {"Anna", 2}, {"Bob", 1}}) {
    const TableResult* result = watcher.Ledger().Find(stream, k);
    ASSERT_NE(result, nullptr) << stream << " " << k;
    EXPECT_EQ(result->state, TableResult::State::kPublished);
    EXPECT_EQ(result->record, anna.records.at({stream, k}));
  }
  EXPECT_TRUE(watcher.refusals.isEmpty())
      << watcher.refusals.join('\n').toStdString();
}

// The broker killed (no save on the way out) after a save, or before any:
// it comes back with what it saved last, and the devices give it the rest.
class BrokerKilled : public AnnaAndBob,
                     public ::testing::WithParamInterface<bool> {};

TEST_P(BrokerKilled, TheDevicesGiveItBackWhatItLost) {
  const bool savedFirst = GetParam();
  Seat& anna = *anna_;
  Seat& bob = *bob_;
  ASSERT_EQ(anna.Ask(), 1);
  ASSERT_TRUE(bob.WaitAccepted("Anna", 1));
  ASSERT_EQ(bob.Ask(), 1);
  ASSERT_TRUE(anna.WaitAccepted("Bob", 1));
  if (savedFirst) {
    ASSERT_TRUE(broker_.save());
  }
  // What the broker takes from here on is in its memory only.
  ASSERT_EQ(anna.Ask(), 2);
  ASSERT_TRUE(bob.WaitAccepted("Anna", 2));
  ASSERT_EQ(bob.Ask(), 2);
  ASSERT_TRUE(anna.WaitAccepted("Bob", 2));
  ASSERT_TRUE(WaitSameFingerprint(anna, bob));
  // Bob steps away; Anna's next request reaches the broker and waits there
  // for him.
  bob.Device().stop();
  ASSERT_EQ(anna.Ask(), 3);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return anna.Device().session().pendingCount() == 0; }, kWaitMs));

  broker_.kill();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !anna.Device().session().isConnected(); }, kWaitMs));
  ASSERT_TRUE(broker_.start()) << broker_.error().toStdString();
  bob.Device().start();
  // Bob could only have had request 3 again from Anna's device.
  ASSERT_TRUE(bob.WaitAccepted("Anna", 3)) << bob.failure.toStdString();
  ASSERT_TRUE(anna.WaitAccepted("Anna", 3)) << anna.failure.toStdString();
  ASSERT_TRUE(WaitSameFingerprint(anna, bob));
  for (const Seat* seat : {&anna, &bob}) {
    SCOPED_TRACE(seat->Player().toStdString());
    ExpectEachCountedOnce(*seat);
    EXPECT_EQ(seat->accepted.size(), 5u);
    EXPECT_TRUE(seat->refusals.isEmpty())
        << seat->refusals.join('\n').toStdString();
  }
  EXPECT_EQ(anna.records, bob.records);

  // A watcher who comes now finds the sitting and the whole evening on the
  // broker, and its log checks.
  Seat watcher("Cleo", broker_.webSocketUrl(), folder_.path(),
               With([&](SeatOptions& o) { o.watches = true; }));
  ASSERT_TRUE(watcher.Start()) << watcher.failure.toStdString();
  ASSERT_TRUE(WaitSameFingerprint(watcher, anna))
      << watcher.Ledger().Waiting().join('\n').toStdString();
  for (const auto& [result, record] : anna.records) {
    const TableResult* seen =
        watcher.Ledger().Find(result.first, result.second);
    ASSERT_NE(seen, nullptr)
        << result.first.toStdString() << " " << result.second;
    EXPECT_EQ(seen->state, TableResult::State::kPublished);
    EXPECT_EQ(seen->record, record);
  }
  EXPECT_TRUE(watcher.refusals.isEmpty())
      << watcher.refusals.join('\n').toStdString();
  const auto log = ReadTableLog(watcher.LogPath());
  ASSERT_TRUE(std::holds_alternative<QList<LoggedMessage>>(log));
  const LogCheck check = CheckTableLog(
      std::get<QList<LoggedMessage>>(log), watcher.Device().device()->Place(),
      watcher.SittingKeyNow(), BroadsideRules());
  EXPECT_TRUE(check.Holds()) << check.lines.join('\n').toStdString();
  EXPECT_EQ(check.lines.filter(" holds (checked with ").size(), 5)
      << check.lines.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Broker, BrokerKilled, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "AfterASave" : "BeforeAnySave";
                         });

TEST_F(AnnaAndBob, MessagesThatComeTwiceCountOnce) {
  Seat& anna = *anna_;
  Seat& bob = *bob_;
  ASSERT_EQ(anna.Ask(), 1);
  ASSERT_TRUE(bob.WaitAccepted("Anna", 1));
  ASSERT_EQ(bob.Ask(), 1);
  ASSERT_TRUE(anna.WaitAccepted("Bob", 1));
  ASSERT_TRUE(WaitSameFingerprint(anna, bob));
  const QString fingerprint = bob.Ledger().Fingerprint();

  // A lost connection: on the new one Bob subscribes again, and the broker
  // hands him every retained message of the table once more.
  int replayed = 0;
  bool resubscribed = false;
  QObject::connect(&bob.Device().session(), &MqttSession::messageReceived,
                   [&](const QString&, const QByteArray&, bool retained, bool) {
                     if (retained) ++replayed;
                   });
  QObject::connect(&bob.Device().session(), &MqttSession::subscribed,
                   [&](const QString&, bool) { resubscribed = true; });
  bob.Device().session().dropConnection();
  ASSERT_TRUE(QTest::qWaitFor([&] { return resubscribed; }, kWaitMs));

  // And Anna's saved messages sent again by hand, as a device resending
  // what it is not sure went out.
  const auto log = ReadTableLog(anna.LogPath());
  ASSERT_TRUE(std::holds_alternative<QList<LoggedMessage>>(log));
  int resent = 0;
  for (const LoggedMessage& message : std::get<QList<LoggedMessage>>(log)) {
    if (PlayerOfTopic(message.topic) != "Anna") continue;
    QFile payload(folder_.path() + "/resent");
    ASSERT_TRUE(payload.open(QIODevice::WriteOnly | QIODevice::Truncate));
    payload.write(message.payload);
    payload.close();
    ASSERT_EQ(broker_.mosquittoPub({"-u", "Anna", "-P", "Anna-password", "-q",
                                    "1", "-r", "-t", message.topic, "-f",
                                    payload.fileName()}),
              0);
    ++resent;
  }
  ASSERT_GE(resent, 3);
  // Garbage sent after all of them comes after them: once it is refused,
  // the copies are all in.
  ASSERT_EQ(broker_.mosquittoPub({"-u", "Anna", "-P", "Anna-password", "-q",
                                  "1", "-t", "vantor/Friday/Anna/junk", "-m",
                                  "after the copies"}),
            0);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !bob.refusals.isEmpty(); }, kWaitMs));
  EXPECT_GE(replayed, resent);
  ASSERT_EQ(bob.refusals.size(), 1) << bob.refusals.join('\n').toStdString();
  EXPECT_TRUE(bob.refusals[0].contains("vantor/Friday/Anna/junk"));
  EXPECT_EQ(bob.Ledger().Fingerprint(), fingerprint);
  ExpectEachCountedOnce(bob);
  EXPECT_EQ(bob.accepted.size(), 2u);

  // And the table plays on.
  ASSERT_EQ(anna.Ask(), 2);
  ASSERT_TRUE(bob.WaitAccepted("Anna", 2));
  ExpectEachCountedOnce(bob);
  ExpectEachCountedOnce(anna);
}

TEST_F(AnnaAndBob, ADeviceThatNeverAnswersIsNamedAndCanBeGivenUp) {
  Seat& anna = *anna_;
  Seat& bob = *bob_;
  // Bob's device goes quiet without leaving the table.
  bob.Device().stop();
  ASSERT_EQ(anna.Ask(), 1);
  QTest::qWait(500);
  EXPECT_EQ(anna.Device().device()->WaitingK(), 1);
  EXPECT_EQ(anna.Device().device()->WaitingFor(), QStringList{"Bob"});
  EXPECT_TRUE(anna.accepted.empty());

  EXPECT_EQ(anna.Device().giveUp(), 1);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return anna.voids.count({"Anna", 1});
      },
      kWaitMs));
  EXPECT_EQ(anna.voids.at({"Anna", 1}), QStringList{"Bob"});
  EXPECT_FALSE(anna.Device().device()->WaitingK().has_value());

  // Bob comes back: he reads the give-up, and what he may still answer
  // makes nothing of the void.
  bob.Device().start();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const TableResult* result = bob.Ledger().Find("Anna", 1);
        return result && result->state == TableResult::State::kVoid;
      },
      kWaitMs));
  EXPECT_EQ(bob.Ledger().Find("Anna", 1)->withheld, QStringList{"Bob"});
  // The next request is a new result, after the void.
  ASSERT_EQ(anna.Ask(), 2);
  ASSERT_TRUE(bob.WaitAccepted("Anna", 2));
  ASSERT_TRUE(anna.WaitAccepted("Anna", 2));
  EXPECT_FALSE(anna.accepted.count({"Anna", 1}));
  EXPECT_FALSE(bob.accepted.count({"Anna", 1}));
  EXPECT_EQ(anna.Ledger().Find("Anna", 1)->state, TableResult::State::kVoid);
  EXPECT_TRUE(anna.refusals.isEmpty())
      << anna.refusals.join('\n').toStdString();

  // Anna's log says so, naming Bob, before the result that follows.
  const auto log = ReadTableLog(anna.LogPath());
  ASSERT_TRUE(std::holds_alternative<QList<LoggedMessage>>(log));
  const LogCheck check = CheckTableLog(std::get<QList<LoggedMessage>>(log),
                                       anna.Device().device()->Place(),
                                       anna.SittingKeyNow(), BroadsideRules());
  const QString lines = check.lines.join('\n');
  EXPECT_TRUE(check.Holds()) << lines.toStdString();
  const qsizetype voided = lines.indexOf("is void: Bob withheld");
  EXPECT_GE(voided, 0) << lines.toStdString();
  EXPECT_GT(lines.indexOf(" holds (checked with ", voided), voided)
      << lines.toStdString();
}

// Refused at joining with a sentence that says why; the device sends
// nothing to the table and the player plays on alone.
TEST(BrokerFaults, BadInputAtJoiningIsRefusedWithAClearMessage) {
  Broker broker(Logins({"Anna", "Bob", "Cleo"}));
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  QTemporaryDir folder;
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const QUrl nowhere(
      QStringLiteral("ws://127.0.0.1:%1").arg(closed.serverPort()));
  closed.close();

  const struct {
    const char* name;
    SeatOptions options;
    QUrl url;
    QString player;
    QString message;
  } cases[] = {
      {"not a ws:// URL",
       {},
       QUrl(QStringLiteral("http://127.0.0.1:%1").arg(broker.webSocketPort())),
       "Bob",
       "ws://"},
      {"unreachable", With([&](SeatOptions& o) { o.attempts = 2; }), nowhere,
       "Bob", "No working connection to the broker at"},
      {"refused password",
       With([&](SeatOptions& o) { o.password = "not-Bobs"; }),
       broker.webSocketUrl(), "Bob",
       "The broker refused the user name or password."},
      {"player name with +",
       {},
       broker.webSocketUrl(),
       "Bo+b",
       "A player's name may not contain +."},
      {"player name with #",
       {},
       broker.webSocketUrl(),
       "Bo#b",
       "A player's name may not contain #."},
      {"player name with /",
       {},
       broker.webSocketUrl(),
       "Bo/b",
       "A player's name may not contain /."},
      {"player name with $",
       {},
       broker.webSocketUrl(),
       "$Bob",
       "A player's name may not contain $."},
      {"player name with a control character",
       {},
       broker.webSocketUrl(),
       "Bo\tb",
       "A player's name may not contain control characters."},
      {"table name with +", With([&](SeatOptions& o) { o.table = "Fri+day"; }),
       broker.webSocketUrl(), "Bob", "A table's name may not contain +."},
      {"table name with #", With([&](SeatOptions& o) { o.table = "Fri#day"; }),
       broker.webSocketUrl(), "Bob", "A table's name may not contain #."},
      {"table name with /", With([&](SeatOptions& o) { o.table = "Fri/day"; }),
       broker.webSocketUrl(), "Bob", "A table's name may not contain /."},
      {"table name with $", With([&](SeatOptions& o) { o.table = "$SYS"; }),
       broker.webSocketUrl(), "Bob", "A table's name may not contain $."},
      {"table name with a control character",
       With([&](SeatOptions& o) { o.table = "Fri\nday"; }),
       broker.webSocketUrl(), "Bob",
       "A table's name may not contain control characters."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Seat seat(c.player, c.url, folder.path(), c.options);
    EXPECT_FALSE(seat.Start());
    EXPECT_TRUE(seat.failure.contains(c.message)) << seat.failure.toStdString();
    EXPECT_FALSE(seat.Device().isReady());
  }

  // A table opened by a device of another protocol version.
  QFile announcement(folder.path() + "/announcement");
  ASSERT_TRUE(announcement.open(QIODevice::WriteOnly));
  announcement.write(QJsonDocument(QJsonObject{{"v", 2},
                                               {"sitting", QString(32, u'a')},
                                               {"mac", QString(64, u'b')}})
                         .toJson(QJsonDocument::Compact));
  announcement.close();
  ASSERT_EQ(broker.mosquittoPub({"-u", "Cleo", "-P", "Cleo-password", "-q", "1",
                                 "-r", "-t", "vantor/Friday/Cleo/sitting", "-f",
                                 announcement.fileName()}),
            0);
  Seat bob("Bob", broker.webSocketUrl(), folder.path());
  EXPECT_FALSE(bob.Start());
  EXPECT_EQ(bob.failure,
            "The table was made by protocol version 2; this device speaks "
            "version 1.");
  EXPECT_FALSE(bob.Device().isReady());
}

TEST(BrokerFaults, DevicesWithDifferentDataFilesAreToldAndPlayApart) {
  Broker broker(Logins({"Anna", "Bob"}));
  ASSERT_TRUE(broker.start()) << broker.error().toStdString();
  QTemporaryDir folder;
  QJsonObject edited = BroadsideDigests();
  ASSERT_FALSE(edited.isEmpty());
  const QString file = edited.begin().key();
  edited[file] = QString(64, u'0');
  Seat anna("Anna", broker.webSocketUrl(), folder.path(), Opening());
  Seat bob("Bob", broker.webSocketUrl(), folder.path(),
           With([&](SeatOptions& o) { o.digests = edited; }));
  ASSERT_TRUE(anna.Start() && bob.Start());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return anna.differing.count("Bob") && bob.differing.count("Anna");
      },
      kWaitMs));
  EXPECT_EQ(anna.differing.at("Bob"), QStringList{file});
  EXPECT_EQ(bob.differing.at("Anna"), QStringList{file});

  // Each plays on alone: results shared, but nobody else's randomness in
  // them.
  ASSERT_EQ(anna.Ask(), 1);
  ASSERT_TRUE(anna.WaitAccepted("Anna", 1)) << anna.failure.toStdString();
  EXPECT_FALSE(anna.Ledger().Find("Anna", 1)->Checked());
  EXPECT_EQ(anna.Ledger().CommitmentCount("Bob", "Anna"), 0);
  EXPECT_EQ(bob.Ledger().CommitmentCount("Bob", "Anna"), 0);
}

}  // namespace
}  // namespace vantor::faults
