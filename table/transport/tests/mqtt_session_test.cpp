// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The session against a real mosquitto configured as shipped, each test in
// a network namespace of its own.
#include "table/transport/mqtt_session.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <functional>
#include <optional>
#include <utility>

#include "table/testing/broker.h"

namespace vantor {
namespace {

using testing::Broker;
using testing::BrokerOptions;
using namespace std::chrono_literals;

// Drives MqttSession against a broker process and checks what it signals. Device wraps one session
// and records its signals, and its wait methods run the Qt event loop until the record shows what
// a test needs. SessionTest starts a broker with the ACL for each test, while AclTest runs its one
// test with and without it. The tests cover publishing, refusals, retries and resends, often by
// pausing, stopping or dropping a connection at a chosen moment. This constant bounds those waits,
// so a missing signal fails a test instead of hanging it.
constexpr int kWaitMs = 15'000;

// One delivery, with its fields in the order that messageReceived passes them, since Device fills
// it by position.
struct Received {
  QString topic;
  QByteArray payload;
  bool retained;
  bool duplicate;
};

// A session with what it signalled, written down.
struct Device {
  // Connects the signals before any open(), so that even a failure reported from inside open() is
  // recorded. The user name and password may be left out, which is how the tests make a watcher.
  explicit Device(QString client_id, QString username = {},
                  QString password = {})
      : login{std::move(client_id), std::move(username), std::move(password)} {
    SessionTiming timing;
    // Kept short because a silent broker is noticed after two keep-alives, here about 2 s.
    timing.keep_alive = 1s;
    timing.connect_timeout = 2s;
    timing.reconnect_delay = 100ms;
    timing.reconnect_delay_max = 400ms;
    // Enough retries to outlast the tests that pause or stop the broker.
    timing.attempts = 30;
    session.setTiming(timing);
    QObject::connect(&session, &MqttSession::connected,
                     [this](bool present) { sessionPresent.push_back(present); });
    QObject::connect(&session, &MqttSession::disconnected,
                     [this](const QString& reason) { lost.push_back(reason); });
    QObject::connect(&session, &MqttSession::failed,
                     [this](MqttSession::Failure f, const QString& reason) {
                       failure = std::make_pair(f, reason);
                     });
    QObject::connect(&session, &MqttSession::subscribed,
                     [this](const QString& filter, bool granted) {
                       // A refused filter is not recorded, so waitSubscribed() runs into its time
                       // limit for it.
                       if (granted) granted_.push_back(filter);
                     });
    QObject::connect(&session, &MqttSession::published,
                     [this](quint16 id) { acknowledged.push_back(id); });
    QObject::connect(&session, &MqttSession::messageReceived,
                     [this](const QString& topic, const QByteArray& payload,
                            bool retained, bool duplicate) {
                       received.push_back({topic, payload, retained, duplicate});
                       // Runs after the delivery is recorded, so the callback already finds it in
                       // received. The reference points into the vector and holds only until the
                       // next delivery is added.
                       if (onMessage) onMessage(received.back());
                     });
  }

  bool open(const QUrl& url) { return session.open(url, login); }
  // Counts connects since the Device was made, not since this call: after one drop,
  // waitConnected(2) waits for the reconnect, while waitConnected() would return at once.
  bool waitConnected(std::size_t times = 1) {
    return QTest::qWaitFor([&] { return sessionPresent.size() >= times; },
                           kWaitMs);
  }
  bool waitSubscribed(const QString& filter) {
    return QTest::qWaitFor([&] { return granted_.contains(filter); }, kWaitMs);
  }
  // Counts deliveries, not distinct messages: one message that comes again as a duplicate counts
  // as 2.
  int count(const QByteArray& payload) const {
    int n = 0;
    for (const Received& r : received) n += r.payload == payload ? 1 : 0;
    return n;
  }
  bool waitFor(const QByteArray& payload, int times = 1) {
    return QTest::qWaitFor([&] { return count(payload) >= times; }, kWaitMs);
  }

  SessionLogin login;
  MqttSession session;
  std::vector<bool> sessionPresent;
  QStringList lost;
  std::optional<std::pair<MqttSession::Failure, QString>> failure;
  QStringList granted_;
  QList<quint16> acknowledged;
  std::vector<Received> received;
  // Empty unless a test sets it in order to act in the middle of a delivery.
  std::function<void(const Received&)> onMessage;
};

const QString kAlice = QStringLiteral("alice");
const QString kAlicePassword = QStringLiteral("alice-pw");
const QString kBob = QStringLiteral("bob");
const QString kBobPassword = QStringLiteral("bob-pw");
// Covers every topic below vantor/evening, so a device that subscribes to it also gets its own
// messages back.
const QString kTable = QStringLiteral("vantor/evening/#");

// The two player logins, with the ACL on unless the caller turns it off.
BrokerOptions Players(bool acl = true) {
  return {{{kAlice, kAlicePassword}, {kBob, kBobPassword}}, acl};
}

class SessionTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no session or retained message carries over.
  // A fatal failure here skips the test body.
  void SetUp() override { ASSERT_TRUE(broker_.start()) << broker_.error().toStdString(); }

  // A player's device connected and subscribed to the table.
  void Join(Device& device) {
    ASSERT_TRUE(device.open(broker_.webSocketUrl()));
    ASSERT_TRUE(device.waitConnected());
    // Subscribing follows the connect, and the wait for the grant below makes sure that what is
    // published after Join() reaches this device.
    ASSERT_TRUE(device.session.subscribe(kTable));
    ASSERT_TRUE(device.waitSubscribed(kTable));
  }

  Broker broker_{Players()};
};

TEST_F(SessionTest, PublishesAtQos1AndAlateSubscriberGetsTheRetainedOnes) {
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  Join(alice);
  // The broker is new and has not met this client id, so it has no session to resume.
  EXPECT_FALSE(alice.sessionPresent.front());

  // The last argument asks the broker to retain the message; the request below goes without it.
  const quint16 kept = alice.session.publish(
      QStringLiteral("vantor/evening/alice/commitment"), "tip", true);
  const quint16 passing = alice.session.publish(
      QStringLiteral("vantor/evening/alice/request"), "req", false);
  // publish() returns the packet id, and 0 when it refuses the message.
  ASSERT_NE(kept, 0);
  ASSERT_NE(passing, 0);
  // Alice is subscribed to the whole table, so her own messages come back to her.
  ASSERT_TRUE(alice.waitFor("tip"));
  ASSERT_TRUE(alice.waitFor("req"));
  // The echo and the acknowledgement are separate packets, so seeing the first does not prove the
  // second has arrived.
  ASSERT_TRUE(QTest::qWaitFor([&] { return alice.session.pendingCount() == 0; },
                              kWaitMs));
  EXPECT_EQ(alice.acknowledged, (QList<quint16>{kept, passing}));

  // A watcher who comes later gets the retained record, marked so, and not
  // the message that was only passing.
  Device watcher(QStringLiteral("watcher-1"));
  // Connects without a user name, which this broker accepts.
  ASSERT_TRUE(watcher.open(broker_.webSocketUrl()));
  ASSERT_TRUE(watcher.waitConnected());
  watcher.session.subscribe(QStringLiteral("vantor/#"));
  ASSERT_TRUE(watcher.waitFor("tip"));
  // Leaves time for a message that should not come; without it the count below could pass before a
  // stray "req" arrived.
  QTest::qWait(300);
  ASSERT_EQ(watcher.received.size(), 1u);
  EXPECT_EQ(watcher.received[0].topic,
            QStringLiteral("vantor/evening/alice/commitment"));
  EXPECT_TRUE(watcher.received[0].retained);
  EXPECT_EQ(watcher.count("req"), 0);
}

TEST_F(SessionTest, RefusesATopicThatIsNoTopicName) {
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  // The wildcards + and # belong in subscription filters, and a topic name may not be empty.
  for (const char* topic : {"vantor/evening/+/x", "vantor/#", ""}) {
    SCOPED_TRACE(topic);
    // The session is never opened, so the refusal comes from the session itself and not from the
    // broker.
    EXPECT_EQ(alice.session.publish(QString::fromUtf8(topic), "x", false), 0);
  }
  // A refused message must not stay queued, or it would go out on a later connect.
  EXPECT_EQ(alice.session.pendingCount(), 0);
  // In a filter # may stand only as the last level.
  EXPECT_FALSE(alice.session.subscribe(QStringLiteral("vantor/#/x")));
}

TEST_F(SessionTest, ARefusedLoginFailsWithItsReasonAndIsNotRetried) {
  const struct {
    const char* username;
    const char* password;
    MqttSession::Failure failure;
    const char* reason;
  } cases[] = {
      {"alice", "wrong", MqttSession::Failure::kRefusedLogin,
       "refused the user name or password"},
      {"mallory", "alice-pw", MqttSession::Failure::kRefusedLogin,
       "refused the user name or password"},
  };
  // An unknown user and a wrong password give the same reason, so the message does not tell which
  // user names exist.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.username);
    Device device(QStringLiteral("device"), QString::fromUtf8(c.username),
                  QString::fromUtf8(c.password));
    ASSERT_TRUE(device.open(broker_.webSocketUrl()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.failure.has_value(); },
                                kWaitMs));
    EXPECT_EQ(device.failure->first, c.failure);
    EXPECT_TRUE(device.failure->second.contains(QString::fromUtf8(c.reason)))
        << device.failure->second.toStdString();
    // Longer than the longest reconnect delay, 400 ms, so a retry would have begun by the time the
    // state is checked.
    QTest::qWait(500);
    EXPECT_TRUE(device.sessionPresent.empty());
    EXPECT_EQ(device.session.state(), MqttSession::State::kClosed);
  }
}

TEST_F(SessionTest, ABadUrlFailsAtOnce) {
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  // Uses a port the broker really has, so that it is the scheme that makes the session refuse.
  EXPECT_FALSE(alice.open(QUrl(QStringLiteral("mqtt://127.0.0.1:%1")
                                   .arg(broker_.mqttPort()))));
  // Checked without running the event loop: the failure has to be signalled before open() returns.
  ASSERT_TRUE(alice.failure.has_value());
  EXPECT_EQ(alice.failure->first, MqttSession::Failure::kBadUrl);
  EXPECT_TRUE(alice.failure->second.contains(QStringLiteral("ws://")));
  EXPECT_EQ(alice.session.state(), MqttSession::State::kClosed);
}

// Nothing listening, and a listener that takes the connection and never
// answers: each gives up after its attempts, in bounded time.
TEST_F(SessionTest, AnUnreachableBrokerIsGivenUpAfterItsAttempts) {
  // Never takes its pending connections. The system still completes the TCP connect, so only
  // connect_timeout can end such an attempt.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  const quint16 silentPort = silent.serverPort();
  // Listens just long enough to learn a free port number, then closes so that connecting there is
  // refused. The silent server is still listening meanwhile, so the two ports differ.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 closedPort = closed.serverPort();
  closed.close();
  for (const quint16 port : {closedPort, silentPort}) {
    SCOPED_TRACE(port == silentPort ? "silent" : "nothing listening");
    Device device(QStringLiteral("device"), kAlice, kAlicePassword);
    SessionTiming timing;
    // Bounds the silent case: three attempts of 500 ms and two waits of at most 100 ms come to
    // about 1.7 s, well within the 5 s checked below.
    timing.connect_timeout = 500ms;
    timing.reconnect_delay = 50ms;
    timing.reconnect_delay_max = 100ms;
    timing.attempts = 3;
    // Replaces the timing set by the Device constructor, and so has to come before open().
    device.session.setTiming(timing);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(device.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.failure.has_value(); },
                                kWaitMs));
    EXPECT_LT(clock.elapsed(), 5'000);
    EXPECT_EQ(device.failure->first, MqttSession::Failure::kUnreachable);
    EXPECT_TRUE(device.failure->second.contains(QStringLiteral("3 attempts")))
        << device.failure->second.toStdString();
    // An attempt that never got as far as a connection still signals disconnected.
    EXPECT_EQ(device.lost.size(), 3);
    EXPECT_EQ(device.session.state(), MqttSession::State::kClosed);
  }
}

// A broker that is there but answers nothing is dropped after two
// keep-alives, and the session comes back once it answers again.
TEST_F(SessionTest, ABrokerThatStopsAnsweringIsDroppedAndRejoined) {
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  Join(alice);
  broker_.pause();
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !alice.lost.isEmpty(); }, kWaitMs));
  // Two keep-alives of 1 s make about 2 s, which leaves a second to spare.
  EXPECT_LT(clock.elapsed(), 3'000);
  EXPECT_TRUE(alice.lost.front().contains(QStringLiteral("has not answered")))
      << alice.lost.front().toStdString();
  broker_.resume();
  // The second connect in all; the first was made in Join().
  ASSERT_TRUE(alice.waitConnected(2));
  // The broker was only paused, so it still holds the session under this client id.
  EXPECT_TRUE(alice.sessionPresent.back());
}

// Sent but never acknowledged: the publish goes again, marked DUP, under
// the same packet id, once the session is back.
TEST_F(SessionTest, AnUnacknowledgedPublishIsResentAsADuplicate) {
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  Device bob(QStringLiteral("bob-tablet"), kBob, kBobPassword);
  Join(alice);
  Join(bob);
  // The connection is dropped straight after this, before the event loop can read an
  // acknowledgement, so the message is still pending when the session reconnects.
  const quint16 id = alice.session.publish(
      QStringLiteral("vantor/evening/alice/request"), "r1", false);
  alice.session.dropConnection();
  ASSERT_TRUE(alice.waitConnected(2));
  ASSERT_TRUE(bob.waitFor("r1"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return alice.acknowledged.contains(id); },
                              kWaitMs));
  // In mosquitto's log d is the DUP flag, q the QoS, r the retain flag and m the packet id, so
  // this finds the second sending under the first one's id.
  EXPECT_TRUE(broker_.log().contains(
      QStringLiteral("Received PUBLISH from alice-laptop (d1, q1, r0, m%1,")
          .arg(id)))
      << broker_.log().toStdString();
}

// The broker sends a message again, marked DUP, when the device did not
// acknowledge it before its connection went.
TEST_F(SessionTest, AMessageNotAcknowledgedComesAgainAsADuplicate) {
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  Device bob(QStringLiteral("bob-tablet"), kBob, kBobPassword);
  Join(alice);
  Join(bob);
  // The second delivery calls onMessage as well; without this flag it would drop the connection
  // again.
  bool dropped = false;
  bob.onMessage = [&](const Received&) {
    if (!dropped) {
      dropped = true;
      // Dropping from inside the delivery keeps its acknowledgement from reaching the broker,
      // which therefore sends the message again.
      bob.session.dropConnection();
    }
  };
  alice.session.publish(QStringLiteral("vantor/evening/alice/answer"), "a1",
                        false);
  // Both deliveries carry the same payload, so a count of 2 means the message came again.
  ASSERT_TRUE(bob.waitFor("a1", 2));
  EXPECT_FALSE(bob.received[0].duplicate);
  EXPECT_TRUE(bob.received[1].duplicate);
  EXPECT_TRUE(bob.sessionPresent.back());
}

// Stopped mid-evening and started again: both devices come back to the
// sessions the broker kept, and every message gets through: the ones in
// flight when it stopped, and the one made while it was down.
TEST_F(SessionTest, ABrokerRestartedWithPersistenceLosesNothing) {
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  Device bob(QStringLiteral("bob-tablet"), kBob, kBobPassword);
  Join(alice);
  Join(bob);
  alice.session.publish(QStringLiteral("vantor/evening/alice/record/1"), "m1",
                        true);
  ASSERT_TRUE(bob.waitFor("m1"));

  // Sent to a broker that no longer reads: never acknowledged.
  broker_.pause();
  alice.session.publish(QStringLiteral("vantor/evening/alice/record/2"), "m2",
                        true);
  alice.session.publish(QStringLiteral("vantor/evening/alice/request"), "m3",
                        false);
  // Both devices must have noticed the silence before the broker stops, so that the next connect
  // of each is its second.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !alice.lost.isEmpty() && !bob.lost.isEmpty(); }, kWaitMs));
  broker_.stop();
  alice.session.publish(QStringLiteral("vantor/evening/alice/request"), "m4",
                        false);
  // m2 and m3 were sent without an answer and m4 was made with no connection, while m1 had been
  // acknowledged before the pause.
  EXPECT_EQ(alice.session.pendingCount(), 3);

  // The devices are not opened again: they keep retrying the address they were given, and find the
  // broker there.
  ASSERT_TRUE(broker_.start()) << broker_.error().toStdString();
  ASSERT_TRUE(alice.waitConnected(2));
  ASSERT_TRUE(bob.waitConnected(2));
  // True after a restart only if the broker stored the sessions and read them back.
  EXPECT_TRUE(alice.sessionPresent.back());
  EXPECT_TRUE(bob.sessionPresent.back());
  for (const QByteArray payload : {"m2", "m3", "m4"}) {
    SCOPED_TRACE(payload.toStdString());
    // Asks for at least one delivery, since a resent message may arrive twice.
    EXPECT_TRUE(bob.waitFor(payload));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return alice.session.pendingCount() == 0; },
                              kWaitMs));
  // r1 marks a retained message, and m2 was the only one of those still unacknowledged, so this is
  // its second sending.
  EXPECT_TRUE(broker_.log().contains(
      QStringLiteral("Received PUBLISH from alice-laptop (d1, q1, r1,")));

  // The retained records outlived the restart too.
  Device watcher(QStringLiteral("watcher-1"));
  ASSERT_TRUE(watcher.open(broker_.webSocketUrl()));
  ASSERT_TRUE(watcher.waitConnected());
  watcher.session.subscribe(QStringLiteral("vantor/#"));
  EXPECT_TRUE(watcher.waitFor("m1"));
  EXPECT_TRUE(watcher.waitFor("m2"));
}

// A player may write only under their own name at a table, and a watcher
// not at all. With the shipped ACL the broker drops the rest without a word
// (a QoS 1 publish is still acknowledged); without an ACL it goes through,
// and it is up to the devices to refuse it.
class AclTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(broker_.start()) << broker_.error().toStdString();
  }
  // GoogleTest sets the parameter before it builds the fixture, so GetParam() can be used in this
  // initializer.
  Broker broker_{Players(GetParam())};
};

TEST_P(AclTest, OnlyAPlayerWritesUnderTheirOwnName) {
  const bool acl = GetParam();
  Device bob(QStringLiteral("bob-tablet"), kBob, kBobPassword);
  ASSERT_TRUE(bob.open(broker_.webSocketUrl()));
  ASSERT_TRUE(bob.waitConnected());
  bob.session.subscribe(kTable);
  // None of the messages below is retained, so bob has to be subscribed before the first is sent
  // or he would miss it in either mode.
  ASSERT_TRUE(bob.waitSubscribed(kTable));

  // Over the plain listener, as anyone with mosquitto_pub could.
  EXPECT_EQ(broker_.mosquittoPub({"-u", kAlice, "-P", kAlicePassword, "-q", "1",
                                  "-i", "alice-forger", "-t",
                                  "vantor/evening/bob/answer", "-m", "forged-1"}),
            0);
  // Gives no user name, so it writes as an anonymous client under alice's name.
  EXPECT_EQ(broker_.mosquittoPub({"-q", "1", "-i", "anonymous-forger", "-t",
                                  "vantor/evening/alice/answer", "-m",
                                  "forged-2"}),
            0);
  // Over the WebSockets listener, as a device.
  Device alice(QStringLiteral("alice-laptop"), kAlice, kAlicePassword);
  ASSERT_TRUE(alice.open(broker_.webSocketUrl()));
  ASSERT_TRUE(alice.waitConnected());
  const quint16 forged =
      alice.session.publish(QStringLiteral("vantor/evening/bob/x"), "forged-3",
                            false);
  Device watcher(QStringLiteral("watcher-1"));
  ASSERT_TRUE(watcher.open(broker_.webSocketUrl()));
  ASSERT_TRUE(watcher.waitConnected());
  const quint16 watched = watcher.session.publish(
      QStringLiteral("vantor/evening/watcher/x"), "forged-4", false);
  // The acknowledgements show that the broker has dealt with both messages before the genuine ones
  // are sent.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return alice.acknowledged.contains(forged) &&
               watcher.acknowledged.contains(watched);
      },
      kWaitMs));

  // Then a message alice may send, which arrives after any of the above.
  EXPECT_EQ(broker_.mosquittoPub({"-u", kAlice, "-P", kAlicePassword, "-q", "1",
                                  "-t", "vantor/evening/alice/answer", "-m",
                                  "real"}),
            0);
  alice.session.publish(QStringLiteral("vantor/evening/alice/y"), "real-ws",
                        false);
  // Once the genuine messages are here, a forgery that the broker let through would have arrived
  // before them, so the counts below need no extra wait.
  ASSERT_TRUE(bob.waitFor("real"));
  ASSERT_TRUE(bob.waitFor("real-ws"));
  for (const QByteArray forgery : {"forged-1", "forged-2", "forged-3", "forged-4"}) {
    SCOPED_TRACE(forgery.toStdString());
    // Without the ACL the count must be exactly 1, which shows that the forgeries were really sent
    // and that the 0 with the ACL is the broker's doing.
    EXPECT_EQ(bob.count(forgery), acl ? 0 : 1);
  }
}

// Bool() supplies false and true, and the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(Broker, AclTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ShippedAcl" : "NoAcl";
                         });

}  // namespace
}  // namespace vantor
