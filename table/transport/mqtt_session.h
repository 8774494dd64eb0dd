// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// One device's MQTT session with a table's broker, over a WebSocket.
//
// The session asks for the "mqtt" subprotocol and sends each packet as one
// binary message. It connects with a client id and, for a player, a login;
// clean session is off, so the broker keeps the subscriptions and the QoS 1
// messages in flight across a lost connection. It keeps the connection
// alive (PINGREQ), drops a broker that stops answering, and reconnects with
// a growing delay, a bounded number of times in a row.
//
// Every publish is QoS 1: it stays pending until the broker's PUBACK, and is
// sent again, with DUP set and the same packet id, after a reconnect. A
// publish made while disconnected waits and goes out on the next connect.
// Each received PUBLISH is signalled before it is acknowledged; the receiver
// must cope with the broker sending it again (duplicate set, or a retained
// copy on a new subscription).
//
// The session knows nothing of what the messages mean.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <chrono>
#include <deque>
#include <utility>

#include "table/mqtt/packet.h"
#include "table/mqtt/splitter.h"

namespace vantor {

struct SessionLogin {
  // Unique per device at a table; the broker drops an older connection of
  // the same id, and keeps the session state under it.
  QString client_id;
  // Empty for an anonymous watcher, who may only read.
  QString username;
  QString password;
};

struct SessionTiming {
  // The MQTT keep-alive: a PINGREQ goes out every this long, and a broker
  // that has sent nothing since the last one by the next is taken as gone.
  std::chrono::seconds keep_alive{30};
  // From opening the WebSocket to the CONNACK.
  std::chrono::milliseconds connect_timeout{10'000};
  // The first reconnect waits this long; each next one twice as long, up to
  // reconnect_delay_max.
  std::chrono::milliseconds reconnect_delay{500};
  std::chrono::milliseconds reconnect_delay_max{15'000};
  // Connection attempts in a row that may fail before the session gives up
  // (failed()); a CONNACK that accepts resets the count.
  int attempts = 8;
};

class MqttSession : public QObject {
  Q_OBJECT

 public:
  enum class State { kClosed, kConnecting, kConnected, kWaitingToReconnect };
  Q_ENUM(State)

  // Why the session stopped for good.
  enum class Failure {
    kBadUrl,           // not a ws:// or wss:// URL with a host
    kUnreachable,      // attempts ran out without a CONNACK
    kRefusedLogin,     // the broker refused the user name or password
    kNotAuthorized,    // the broker lets no watcher in without a login
    kRefusedClientId,  // the broker refused the client id
    kRefusedProtocol,  // the broker does not speak MQTT 3.1.1
  };
  Q_ENUM(Failure)

  explicit MqttSession(QObject* parent = nullptr);
  ~MqttSession() override;

  void setTiming(const SessionTiming& timing);

  // Starts connecting to the broker at url (ws:// or wss://). A bad URL
  // fails at once (failed(kBadUrl) is emitted, and false returned).
  bool open(const QUrl& url, const SessionLogin& login);
  // Sends DISCONNECT and closes; no reconnect. Pending publishes are kept
  // (a later open() sends them again with DUP).
  void close();
  // Drops the connection as a failing network would, without DISCONNECT,
  // and reconnects as after any lost connection.
  void dropConnection();

  State state() const { return state_; }
  bool isConnected() const { return state_ == State::kConnected; }

  // Subscribes at QoS 1, now if connected, and again on every connect
  // (which replays the filter's retained messages). Once per filter; false
  // if it is not a valid MQTT topic filter.
  bool subscribe(const QString& filter);

  // Queues a QoS 1 publish and returns its packet id (1..65535), or 0 if the
  // topic is not a valid MQTT topic name (a wildcard, empty, not UTF-8...).
  quint16 publish(const QString& topic, const QByteArray& payload,
                  bool retain);

  // Publishes sent or waiting and not yet acknowledged.
  int pendingCount() const { return static_cast<int>(pending_.size()); }

 signals:
  // A CONNACK accepted the connection. session_present: the broker still
  // had this client id's session (subscriptions and messages in flight).
  void connected(bool session_present);
  // The connection was lost or could not be made; a reconnect follows
  // unless failed() is emitted too. The reason is for the player.
  void disconnected(const QString& reason);
  // The session stopped for good and will not reconnect by itself.
  void failed(vantor::MqttSession::Failure failure, const QString& reason);
  // The SUBACK for filter: granted false if the broker refused it.
  void subscribed(const QString& filter, bool granted);
  // A PUBLISH from the broker. duplicate: the broker says it may have sent
  // it before.
  void messageReceived(const QString& topic, const QByteArray& payload,
                       bool retained, bool duplicate);
  // The broker acknowledged the publish of that packet id.
  void published(quint16 packet_id);

 private:
  struct Outgoing {
    mqtt::Publish publish;
    bool sent = false;
  };

  void connectSocket();
  void dropSocket();
  void sendSubscribe(const QString& filter);
  void onSocketConnected();
  void onSocketClosed();
  void onBinaryMessage(const QByteArray& message);
  void handlePacket(const mqtt::Packet& packet);
  void send(const mqtt::Packet& packet);
  void lose(const QString& reason);
  void fail(Failure failure, const QString& reason);
  void scheduleReconnect();
  void onKeepAliveTimer();
  quint16 nextPacketId();

  SessionTiming timing_;
  QUrl url_;
  SessionLogin login_;
  State state_ = State::kClosed;
  // A child of the session; replaced at each connection attempt.
  QWebSocket* socket_ = nullptr;
  // Counts connection attempts, so that a slot that drops the connection
  // while a message is being delivered is noticed.
  quint64 connection_ = 0;
  mqtt::PacketSplitter splitter_;
  QTimer connectTimer_;
  QTimer keepAliveTimer_;
  QTimer reconnectTimer_;
  int failedAttempts_ = 0;
  bool pingOutstanding_ = false;
  quint16 lastPacketId_ = 0;
  QStringList filters_;
  // Subscription packet ids waiting for their SUBACK, with their filter.
  std::deque<std::pair<quint16, QString>> subscribing_;
  std::deque<Outgoing> pending_;
};

}  // namespace vantor
