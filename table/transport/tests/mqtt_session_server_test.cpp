// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The session against a WebSocket server that is not a broker, or a broker
// that sends what no broker should: each connection is dropped with the
// reason, and the attempts are bounded.
#include <gtest/gtest.h>

#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <chrono>
#include <memory>
#include <vector>

#include "table/transport/mqtt_session.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;

// Answers every client's first message (its CONNECT) with the same bytes.
class ScriptedServer {
 public:
  // Takes the subprotocols to agree to in the handshake; with an empty list the handshake selects
  // none, which is the first case below. Clients are accepted from the event loop, so the test has
  // to keep it running.
  ScriptedServer(QStringList subprotocols, QByteArray answer)
      : server_(QStringLiteral("scripted"), QWebSocketServer::NonSecureMode) {
    server_.setSupportedSubprotocols(subprotocols);
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this, answer] {
      // One newConnection may stand for several waiting clients, so the loop runs until
      // nextPendingConnection returns null.
      while (QWebSocket* client = server_.nextPendingConnection()) {
        clients_.emplace_back(client);
        // The connection ends with the client that sends the signal, so the captured pointer is
        // not used after the client is deleted.
        QObject::connect(client, &QWebSocket::binaryMessageReceived,
                         [client, answer] { client->sendBinaryMessage(answer); });
      }
    });
    // Port 0 lets the system pick a free port, which url() then reads back.
    server_.listen(QHostAddress::LocalHost, 0);
  }
  QUrl url() const {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server_.serverPort()));
  }

 private:
  QWebSocketServer server_;
  // Declared after server_ and so destroyed before it: the sockets are children of the server,
  // which would otherwise delete them first and leave these pointers to delete them again.
  std::vector<std::unique_ptr<QWebSocket>> clients_;
};

TEST(MqttSessionAgainstAServer, DropsWhatIsNotABrokerSayingWhy) {
  const QStringList mqtt{QStringLiteral("mqtt")};
  const struct {
    const char* name;
    QStringList subprotocols;
    // Answers holding zero bytes are built with an explicit length, since QByteArray would
    // otherwise stop at the first one.
    QByteArray answer;
    const char* reason;
  } cases[] = {
      {"a WebSocket server of something else", {}, QByteArray("\x20\x02\x00\x00", 4),
       "does not speak MQTT over WebSockets"},
      {"a length that cannot be framed", mqtt, QByteArray(5, '\xFF'),
       "stream cannot be read: the remaining length is over four bytes"},
      {"an unknown CONNACK code", mqtt, QByteArray("\x20\x02\x00\x07", 4),
       "malformed packet: connect return code 7 is unknown"},
      {"a PUBLISH before the CONNACK", mqtt, QByteArray("\x30\x03\x00\x01t", 5),
       "sent PUBLISH before its CONNACK"},
      {"a packet a client never gets", mqtt,
       QByteArray("\x20\x02\x00\x00\xC0\x00", 6),
       "sent a PINGREQ, which a client never receives"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer server(c.subprotocols, c.answer);
    MqttSession session;
    SessionTiming timing;
    timing.connect_timeout = 2s;
    timing.reconnect_delay = 20ms;
    // The same value as the first delay, so the wait between attempts cannot grow.
    timing.reconnect_delay_max = 20ms;
    timing.attempts = 2;
    session.setTiming(timing);
    QStringList lost;
    std::optional<MqttSession::Failure> failure;
    QObject::connect(&session, &MqttSession::disconnected,
                     [&](const QString& reason) { lost << reason; });
    QObject::connect(&session, &MqttSession::failed,
                     [&](MqttSession::Failure f, const QString&) { failure = f; });
    // True means only that the attempt has begun; the outcome arrives through the signals.
    ASSERT_TRUE(session.open(server.url(), {QStringLiteral("device"), {}, {}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failure.has_value(); }, 10'000));
    // The kind of failure is the same in all these cases, so what tells them apart is the reason
    // given with each disconnect.
    EXPECT_EQ(*failure, MqttSession::Failure::kUnreachable);
    // One loss for each of the two attempts; it also makes sure that front() below has something
    // to return.
    ASSERT_EQ(lost.size(), 2);
    EXPECT_TRUE(lost.front().contains(QString::fromUtf8(c.reason)))
        << lost.front().toStdString();
  }
}

}  // namespace
}  // namespace vantor
