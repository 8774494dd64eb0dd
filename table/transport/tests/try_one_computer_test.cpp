// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The broker for trying a table on one computer, started as a player starts
// it (mosquitto -c try-one-computer.conf, its own ports and all), in a
// network namespace of its own: it listens on loopback alone, and takes
// players by name without a password, and watchers, at the address the
// player's guide gives.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include "table/testing/broker.h"
#include "table/transport/mqtt_session.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;

// Starts mosquitto with the try-one-computer configuration and checks where it listens and whom it
// lets in. The fixture launches the process for each test, waits until the WebSocket port accepts
// connections and ends the process afterwards. One test reads the kernel's socket tables and
// requires loopback addresses throughout. The other seats two players and a watcher, each a Seat
// around an MqttSession, and checks that all three receive what the players publish.
const QString kTryConfig =
    QStringLiteral(VANTOR_MOSQUITTO_CONFIG_DIR "/try-one-computer.conf");
const QUrl kTryAddress(QStringLiteral("ws://localhost:8080/"));
// Must match the port in kTryAddress and the one the configuration file sets.
constexpr quint16 kWebSocketPort = 8080;
constexpr int kWaitMs = 10'000;

// The address of each listening TCP socket in this network namespace, from
// /proc/net/tcp and tcp6: "0100007F:1F90" is 127.0.0.1:8080, each 32-bit
// word of the address in this machine's byte order.
QList<QHostAddress> ListeningAddresses() {
  QList<QHostAddress> addresses;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    QFile file(QString::fromLatin1(table));
    // A system without IPv6 has no tcp6 table, so one that cannot be opened is passed over.
    if (!file.open(QIODevice::ReadOnly)) continue;
    file.readLine();  // the column names
    while (!file.atEnd()) {
      // simplified() trims the line and reduces runs of spaces to one, so the fields fall at fixed
      // places: 1 is the local address and 3 the state.
      const QList<QByteArray> fields = file.readLine().simplified().split(' ');
      // The kernel writes the state in hex, and 0A is a listening socket.
      constexpr char kListen[] = "0A";
      if (fields.size() < 4 || fields[3] != kListen) continue;
      // Keeps the address and drops the port after the colon.
      const QByteArray hex = fields[1].split(':').value(0);
      QByteArray bytes;
      for (qsizetype word = 0; word + 8 <= hex.size(); word += 8) {
        // Copying the number's own memory undoes the kernel's formatting: on a little-endian
        // machine "0100007F" becomes the bytes 7F 00 00 01, which is network order.
        const quint32 value = hex.mid(word, 8).toUInt(nullptr, 16);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
      }
      if (bytes.size() == 4) {
        // This constructor takes a number in host order, so 7F 00 00 01 is read as 0x7F000001, or
        // 127.0.0.1. The IPv6 constructor below takes the bytes in network order as they are.
        addresses.append(QHostAddress(qFromBigEndian<quint32>(
            reinterpret_cast<const uchar*>(bytes.data()))));
      } else if (bytes.size() == 16) {
        addresses.append(
            QHostAddress(reinterpret_cast<const quint8*>(bytes.data())));
      }
    }
  }
  return addresses;
}

bool IsLoopback(const QHostAddress& address) {
  bool mapped = false;
  const quint32 ipv4 = address.toIPv4Address(&mapped);
  return mapped ? QHostAddress(ipv4).isLoopback() : address.isLoopback();
}

class TryOneComputerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(kTryConfig)) << kTryConfig.toStdString();
    // Puts error output in with the rest, so that readAll() can show why mosquitto did not come
    // up.
    broker_.setProcessChannelMode(QProcess::MergedChannels);
    broker_.start(QStringLiteral("mosquitto"),
                  {QStringLiteral("-c"), kTryConfig});
    ASSERT_TRUE(broker_.waitForStarted(kWaitMs)) << "mosquitto did not start";
    const QDeadlineTimer deadline(kWaitMs);
    // A started process is not yet a listening one, so the port is polled. The loop also ends when
    // the process exits, so a rejected configuration fails without using up the whole wait.
    while (!testing::LoopbackAccepts(kWebSocketPort) && !deadline.hasExpired() &&
           broker_.state() == QProcess::Running) {
      QTest::qWait(50);
    }
    ASSERT_TRUE(testing::LoopbackAccepts(kWebSocketPort))
        << "mosquitto does not listen on " << kWebSocketPort << ": "
        << broker_.readAll().toStdString();
  }

  void TearDown() override {
    if (broker_.state() == QProcess::NotRunning) return;
    broker_.terminate();
    // The port is fixed, so the process has to be gone before the next test starts another; it is
    // killed if it does not end within 10 s.
    if (!broker_.waitForFinished(kWaitMs)) {
      broker_.kill();
      broker_.waitForFinished(kWaitMs);
    }
  }

  QProcess broker_;
};

TEST_F(TryOneComputerTest, ListensOnLoopbackAlone) {
  const QList<QHostAddress> addresses = ListeningAddresses();
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(addresses.isEmpty()) << "no listening socket found in /proc/net";
  for (const QHostAddress& address : addresses) {
    EXPECT_TRUE(IsLoopback(address))
        << "a listener is bound to " << address.toString().toStdString();
  }
}

// A session connected and subscribed to the table "try".
struct Seat {
  // Opens the session at once, after the signals are connected; seated() then runs the event loop
  // to see the outcome.
  explicit Seat(const QString& name) {
    SessionTiming timing;
    timing.connect_timeout = 2s;
    timing.reconnect_delay = 100ms;
    timing.attempts = 5;
    session.setTiming(timing);
    QObject::connect(&session, &MqttSession::connected,
                     [this] { connected = true; });
    QObject::connect(&session, &MqttSession::failed,
                     [this](MqttSession::Failure, const QString& reason) {
                       failure = reason;
                     });
    QObject::connect(
        &session, &MqttSession::subscribed,
        [this](const QString&, bool granted) { subscribed = granted; });
    QObject::connect(
        &session, &MqttSession::messageReceived,
        [this](const QString& topic, const QByteArray& payload) {
          received.append(topic + ' ' + QString::fromUtf8(payload));
        });
    // The client id is built from the name so that the three differ: a broker closes the older
    // connection when a second one arrives under the same id.
    const QString id = name.isEmpty() ? QStringLiteral("watcher") : name;
    session.open(kTryAddress, {id + QStringLiteral("-Broadside"), name, {}});
  }

  bool seated() {
    // Also stops on a failure, so a refused seat is reported without waiting out the time limit.
    // The order of the conditions matters, since subscribing needs the connection.
    return QTest::qWaitFor([&] { return connected || !failure.isEmpty(); },
                           kWaitMs) &&
           connected && session.subscribe(QStringLiteral("vantor/try/#")) &&
           QTest::qWaitFor([&] { return subscribed; }, kWaitMs);
  }

  MqttSession session;
  bool connected = false;
  bool subscribed = false;
  QString failure;
  QStringList received;
};

TEST_F(TryOneComputerTest, PlayersByNameAndAWatcherMeetAtLocalhost) {
  Seat anna(QStringLiteral("anna"));
  Seat bert(QStringLiteral("bert"));
  // An empty name makes the watcher, who logs in without a user name.
  Seat watcher(QString{});
  for (Seat* seat : {&anna, &bert, &watcher}) {
    ASSERT_TRUE(seat->seated()) << seat->failure.toStdString();
  }
  // Retained, so the message would reach even a seat whose subscription took effect later.
  ASSERT_NE(
      anna.session.publish(QStringLiteral("vantor/try/anna/join"), "a", true),
      0);
  ASSERT_NE(
      bert.session.publish(QStringLiteral("vantor/try/bert/join"), "b", true),
      0);
  // In the form that Seat records: the topic, a space and the payload.
  const QStringList both{QStringLiteral("vantor/try/anna/join a"),
                         QStringLiteral("vantor/try/bert/join b")};
  for (Seat* seat : {&anna, &bert, &watcher}) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return seat->received.contains(both[0]) &&
                 seat->received.contains(both[1]);
        },
        kWaitMs))
        << seat->received.join(QStringLiteral(", ")).toStdString();
  }
}

}  // namespace
}  // namespace vantor
