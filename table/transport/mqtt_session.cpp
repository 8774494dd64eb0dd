// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/mqtt_session.h"

#include <QAbstractSocket>
#include <QNetworkRequest>
#include <QWebSocketHandshakeOptions>
#include <algorithm>

#include "table/mqtt/codec.h"
#include "table/transport/broker_url.h"

namespace vantor {
namespace {

// The WebSocket subprotocol of MQTT, which a broker's WebSockets listener
// asks for.
const QString kSubprotocol = QStringLiteral("mqtt");

// A broker sends nothing near this big to a table; a larger packet means
// the stream is not what it should be.
constexpr std::size_t kMaxPacketBytes = 1 << 20;

mqtt::Bytes ToBytes(const QByteArray& bytes) {
  return mqtt::Bytes(bytes.begin(), bytes.end());
}

QByteArray ToByteArray(const mqtt::Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// Three significant digits without trailing zeros: 10000 ms gives "10" and 1500 ms gives "1.5".
QString Seconds(std::chrono::milliseconds duration) {
  return QString::number(duration.count() / 1000.0, 'g', 3);
}

}  // namespace

// The connect and reconnect timers fire once per start, while the keep-alive timer repeats until
// dropSocket() stops it.
MqttSession::MqttSession(QObject* parent)
    : QObject(parent), splitter_(kMaxPacketBytes) {
  connectTimer_.setSingleShot(true);
  reconnectTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, [this] {
    lose(tr("The broker did not answer within %1 s.")
             .arg(Seconds(timing_.connect_timeout)));
  });
  connect(&reconnectTimer_, &QTimer::timeout, this,
          &MqttSession::connectSocket);
  connect(&keepAliveTimer_, &QTimer::timeout, this,
          &MqttSession::onKeepAliveTimer);
}

// The socket is a child, deleted by QObject's destructor after this class's members are gone.
// Disconnecting it first keeps its last signals from reaching slots that use them.
MqttSession::~MqttSession() {
  if (socket_) socket_->disconnect(this);
}

// A timer that is already running keeps its interval; new values count from the next time they are
// read.
void MqttSession::setTiming(const SessionTiming& timing) { timing_ = timing; }

// Filters and pending publishes from before stay in place and go out once the new connection is
// accepted. After a bad URL the session is left closed.
bool MqttSession::open(const QUrl& url, const SessionLogin& login) {
  if (state_ != State::kClosed) close();
  const Result<QUrl> checked = ReadBrokerUrl(url.toString());
  if (!checked.ok()) {
    emit failed(Failure::kBadUrl, QString::fromStdString(checked.error()));
    return false;
  }
  url_ = checked.value();
  login_ = login;
  failedAttempts_ = 0;
  connectSocket();
  return true;
}

// Stopping the reconnect timer matters when the session is between attempts: there is no socket
// then, and the timer alone would bring the connection back.
void MqttSession::close() {
  if (state_ == State::kConnected) send(mqtt::Disconnect{});
  if (socket_) socket_->close();
  dropSocket();
  reconnectTimer_.stop();
  state_ = State::kClosed;
}

void MqttSession::dropConnection() {
  // Without a socket the session is closed or already waiting to reconnect, so there is nothing to
  // drop.
  if (socket_) lose(tr("The connection was dropped."));
}

// A filter already known returns true without a second SUBSCRIBE. While not connected the filter
// is only remembered; handlePacket() subscribes to the whole list on CONNACK.
bool MqttSession::subscribe(const QString& filter) {
  if (mqtt::TopicFilterError(filter.toStdString())) return false;
  if (filters_.contains(filter)) return true;
  filters_.append(filter);
  if (state_ == State::kConnected) sendSubscribe(filter);
  return true;
}

quint16 MqttSession::publish(const QString& topic, const QByteArray& payload,
                             bool retain) {
  mqtt::Publish publish{.topic = topic.toStdString(),
                        .payload = ToBytes(payload),
                        .qos = mqtt::Qos::kAtLeastOnce,
                        .retain = retain,
                        .packet_id = 1};
  // The packet id 1 is a filler that lets the check run. The real id is taken afterwards, so a
  // refused topic uses none up. The result is also 0 when every id is in use.
  if (mqtt::PacketError(publish)) return 0;
  publish.packet_id = nextPacketId();
  if (publish.packet_id == 0) return 0;
  // Queued as unsent first. If the session is not connected it stays so, and the CONNACK handling
  // sends it without the duplicate mark.
  pending_.push_back({std::move(publish), false});
  if (state_ == State::kConnected) {
    send(pending_.back().publish);
    pending_.back().sent = true;
  }
  return pending_.back().publish.packet_id;
}

// Starts one attempt and resets what belongs to a single connection: the splitter with any
// half-received packet, the subscriptions awaiting a SUBACK and the ping flag. Filters and pending
// publishes outlive it.
void MqttSession::connectSocket() {
  dropSocket();
  state_ = State::kConnecting;
  ++connection_;
  splitter_ = mqtt::PacketSplitter(kMaxPacketBytes);
  subscribing_.clear();
  pingOutstanding_ = false;
  socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  connect(socket_, &QWebSocket::connected, this,
          &MqttSession::onSocketConnected);
  connect(socket_, &QWebSocket::disconnected, this,
          &MqttSession::onSocketClosed);
  connect(socket_, &QWebSocket::binaryMessageReceived, this,
          &MqttSession::onBinaryMessage);
  // Qt 6.5 renamed the signal; Debian 12 has 6.4.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  const auto errorSignal = &QWebSocket::errorOccurred;
#else
  const auto errorSignal =
      QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error);
#endif
  connect(socket_, errorSignal, this, [this] {
    lose(socket_ ? socket_->errorString() : QString());
  });
  QWebSocketHandshakeOptions options;
  options.setSubprotocols({kSubprotocol});
  connectTimer_.start(timing_.connect_timeout);
  socket_->open(QNetworkRequest(url_), options);
}

// The member is cleared and the signals are cut before abort(), so that the disconnected signal it
// may raise cannot come back through onSocketClosed() and count as another loss.
void MqttSession::dropSocket() {
  connectTimer_.stop();
  keepAliveTimer_.stop();
  if (!socket_) return;
  // The socket may be the sender of the signal being handled.
  QWebSocket* socket = std::exchange(socket_, nullptr);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

// An open WebSocket is not yet a session: the state stays kConnecting, with the connect timer
// running, until the CONNACK arrives.
void MqttSession::onSocketConnected() {
  if (socket_->subprotocol() != kSubprotocol) {
    lose(tr("The server at %1 does not speak MQTT over WebSockets.")
             .arg(url_.host()));
    return;
  }
  // Each PUBACK is a small segment the broker answers with no data, so its
  // TCP acknowledgement comes late (delayed ACK), and Nagle's algorithm
  // would hold the next publish until it came: 40 to 200 ms at a time.
  // QWebSocket keeps its TCP socket as a child and offers no option for it;
  // a browser's WebSocket has none to find.
  if (auto* tcp = socket_->findChild<QAbstractSocket*>()) {
    tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  }
  // The keep-alive travels as a 16-bit number of seconds, so timing_.keep_alive must not exceed
  // 65535 s.
  mqtt::Connect connect{.client_id = login_.client_id.toStdString(),
                        .clean_session = false,
                        .keep_alive = static_cast<std::uint16_t>(
                            timing_.keep_alive.count())};
  // MQTT 3.1.1 allows no password without a user name, so a password alone is left out.
  if (!login_.username.isEmpty()) {
    connect.username = login_.username.toStdString();
    if (!login_.password.isEmpty()) connect.password = ToBytes(login_.password.toUtf8());
  }
  // Ends the session instead of retrying, because the same login would fail the same way on each
  // attempt.
  if (auto error = mqtt::PacketError(connect)) {
    fail(Failure::kRefusedClientId,
         tr("The login cannot be sent to a broker: %1")
             .arg(QString::fromStdString(*error)));
    return;
  }
  send(connect);
}

// Takes the most telling reason there is: the broker's own words, then the socket's error, then a
// general sentence. It is put together before lose(), which lets go of the socket.
void MqttSession::onSocketClosed() {
  QString reason = tr("The broker closed the connection.");
  if (!socket_->closeReason().isEmpty()) {
    reason = tr("The broker closed the connection: %1")
                 .arg(socket_->closeReason());
  } else if (socket_->error() != QAbstractSocket::UnknownSocketError) {
    reason = socket_->errorString();
  }
  lose(reason);
}

// A WebSocket message may hold several packets or part of one, so the bytes go through the
// splitter, which keeps an unfinished rest for the next message.
void MqttSession::onBinaryMessage(const QByteArray& message) {
  const quint64 connection = connection_;
  const mqtt::Bytes bytes = ToBytes(message);
  splitter_.Append(bytes);
  // Handling a packet emits signals, and a slot may close or reopen the session. If connection_
  // has moved from 4 to 5, say, the splitter belongs to the new connection and this loop must
  // stop.
  while (connection == connection_ && socket_) {
    std::optional<mqtt::Bytes> packet = splitter_.Next();
    if (!packet) break;
    const Result<mqtt::Packet> decoded = mqtt::Decode(*packet);
    if (!decoded.ok()) {
      lose(tr("The broker sent a malformed packet: %1")
               .arg(QString::fromStdString(decoded.error())));
      return;
    }
    // Any well-formed packet proves that the broker is alive, not only a PINGRESP.
    pingOutstanding_ = false;
    handlePacket(decoded.value());
  }
  // The splitter returns no packet both when it needs more bytes and when it has failed; this
  // tells the two apart.
  if (connection == connection_ && splitter_.failed()) {
    lose(tr("The broker's stream cannot be read: %1")
             .arg(QString::fromStdString(splitter_.error())));
  }
}

// A CONNACK is valid only while connecting and everything else only once connected. A breach of
// that order counts as a lost connection, which is retried.
void MqttSession::handlePacket(const mqtt::Packet& packet) {
  if (const auto* connack = std::get_if<mqtt::Connack>(&packet)) {
    if (state_ != State::kConnecting) {
      lose(tr("The broker sent a second CONNACK."));
      return;
    }
    using Code = mqtt::ConnectReturn;
    switch (connack->code) {
      case Code::kAccepted: break;
      case Code::kUnacceptableProtocolVersion:
        fail(Failure::kRefusedProtocol,
             tr("The broker does not speak MQTT 3.1.1."));
        return;
      case Code::kIdentifierRejected:
        fail(Failure::kRefusedClientId,
             tr("The broker refused this device's client id \"%1\".")
                 .arg(login_.client_id));
        return;
      // The one refusal that goes to lose(), since it may pass by itself. The others would meet
      // the same answer again and end in fail().
      case Code::kServerUnavailable:
        lose(tr("The broker is not available."));
        return;
      case Code::kBadUserNameOrPassword:
      case Code::kNotAuthorized:
        // Mosquitto answers a wrong password with "not authorized".
        if (!login_.username.isEmpty()) {
          fail(Failure::kRefusedLogin,
               tr("The broker refused the user name or password."));
        } else {
          fail(Failure::kNotAuthorized,
               tr("The broker does not let watchers in without a login."));
        }
        return;
    }
    connectTimer_.stop();
    state_ = State::kConnected;
    failedAttempts_ = 0;
    keepAliveTimer_.start(timing_.keep_alive);
    // Each subscription takes a new packet id, and nextPacketId() steps over those of the
    // publishes still pending, which are sent again below under their old ids.
    for (const QString& filter : std::as_const(filters_)) sendSubscribe(filter);
    // What the broker may not have acknowledged goes again, in its order,
    // under its packet id, marked as a duplicate; what was never sent goes
    // for the first time.
    for (Outgoing& outgoing : pending_) {
      outgoing.publish.duplicate = outgoing.sent;
      send(outgoing.publish);
      outgoing.sent = true;
    }
    // Emitted after the loops because a slot may publish or subscribe, which would change the
    // containers while they are being walked.
    emit connected(connack->session_present);
    return;
  }
  if (state_ != State::kConnected) {
    lose(tr("The broker sent %1 before its CONNACK.")
             .arg(QString::fromLatin1(mqtt::PacketName(packet))));
    return;
  }
  if (const auto* publish = std::get_if<mqtt::Publish>(&packet)) {
    const quint64 connection = connection_;
    emit messageReceived(QString::fromStdString(publish->topic),
                         ToByteArray(publish->payload), publish->retain,
                         publish->duplicate);
    // Acknowledged only once delivered, and only on the connection it came
    // by: if the receiver dropped it meanwhile, the broker sends it again.
    if (publish->qos == mqtt::Qos::kAtLeastOnce && connection == connection_ &&
        state_ == State::kConnected) {
      send(mqtt::Puback{publish->packet_id});
    }
  } else if (const auto* puback = std::get_if<mqtt::Puback>(&packet)) {
    // Only a publish that has been sent can be acknowledged. A PUBACK for an unknown id, such as a
    // repeated one, is ignored.
    const auto it = std::find_if(
        pending_.begin(), pending_.end(), [&](const Outgoing& outgoing) {
          return outgoing.sent &&
                 outgoing.publish.packet_id == puback->packet_id;
        });
    if (it != pending_.end()) {
      // Removed before the signal, so a slot sees the reduced pendingCount() and may publish at
      // once.
      pending_.erase(it);
      emit published(puback->packet_id);
    }
  } else if (const auto* suback = std::get_if<mqtt::Suback>(&packet)) {
    const auto it = std::find_if(
        subscribing_.begin(), subscribing_.end(),
        [&](const auto& entry) { return entry.first == suback->packet_id; });
    if (it != subscribing_.end()) {
      // Copied because erasing the entry destroys the string it holds.
      const QString filter = it->second;
      subscribing_.erase(it);
      // The first return code is enough, as sendSubscribe() puts a single filter in each packet.
      emit subscribed(filter, suback->return_codes.front() !=
                                  mqtt::Suback::kFailure);
    }
  } else if (!std::holds_alternative<mqtt::Pingresp>(packet)) {
    // A PINGRESP needs nothing here, since onBinaryMessage() has already cleared the ping flag.
    lose(tr("The broker sent a %1, which a client never receives.")
             .arg(QString::fromLatin1(mqtt::PacketName(packet))));
  }
}

// The id is recorded with its filter because a SUBACK carries only the id.
void MqttSession::sendSubscribe(const QString& filter) {
  const quint16 id = nextPacketId();
  subscribing_.emplace_back(id, filter);
  send(mqtt::Subscribe{id, {{filter.toStdString(), mqtt::Qos::kAtLeastOnce}}});
}

void MqttSession::send(const mqtt::Packet& packet) {
  // Does nothing without a socket; a publish is not lost by that, as it stays in pending_ until
  // its PUBACK.
  if (!socket_) return;
  socket_->sendBinaryMessage(ToByteArray(mqtt::Encode(packet)));
}

// The way out for every failure worth retrying. One broken connection can report itself more than
// once, and the check on the state makes only the first report count.
void MqttSession::lose(const QString& reason) {
  if (state_ == State::kClosed || state_ == State::kWaitingToReconnect) return;
  const bool wasConnected = state_ == State::kConnected;
  dropSocket();
  // Counts only attempts that never reached a CONNACK. Losing a working connection leaves the
  // count at 0, so the reconnect starts with the shortest delay.
  if (!wasConnected) ++failedAttempts_;
  state_ = State::kWaitingToReconnect;
  emit disconnected(reason);
  if (state_ != State::kWaitingToReconnect) return;  // closed by a slot
  // With the default of 8 attempts, the eighth failure in a row ends the session.
  if (failedAttempts_ >= timing_.attempts) {
    fail(Failure::kUnreachable,
         tr("No connection to the broker at %1 after %2 %3: %4")
             .arg(url_.host(), QString::number(failedAttempts_),
                  failedAttempts_ == 1 ? tr("attempt") : tr("attempts"),
                  reason));
    return;
  }
  scheduleReconnect();
}

// The state is already kClosed when the signal goes out, so a slot may call open() right away.
void MqttSession::fail(Failure failure, const QString& reason) {
  dropSocket();
  reconnectTimer_.stop();
  state_ = State::kClosed;
  emit failed(failure, reason);
}

// The delay doubles for each failure after the first. With the defaults, 0 or 1 failures give 500
// ms, 2 give 1000, 3 give 2000 and 5 give 8000; 6 would give 16000 and are cut to 15000. Leaving
// the loop at the maximum also keeps the value from overflowing.
void MqttSession::scheduleReconnect() {
  auto delay = timing_.reconnect_delay;
  for (int i = 1; i < failedAttempts_ && delay < timing_.reconnect_delay_max;
       ++i) {
    delay *= 2;
  }
  reconnectTimer_.start(std::min(delay, timing_.reconnect_delay_max));
}

// With a keep-alive of 30 s, a PINGREQ goes out at 30 s, and if no packet at all has come by 60 s
// the connection is given up.
void MqttSession::onKeepAliveTimer() {
  if (pingOutstanding_) {
    lose(tr("The broker has not answered for %1 s.")
             .arg(timing_.keep_alive.count()));
    return;
  }
  pingOutstanding_ = true;
  send(mqtt::Pingreq{});
}

// Publishes and subscriptions share one range of ids, so both lists are searched. Ids go up and
// wrap from 65535 to 1, since MQTT does not allow 0, which here means that none is free. The loop
// goes round the range once.
quint16 MqttSession::nextPacketId() {
  const auto inUse = [this](quint16 id) {
    return std::any_of(pending_.begin(), pending_.end(),
                       [id](const Outgoing& o) {
                         return o.publish.packet_id == id;
                       }) ||
           std::any_of(subscribing_.begin(), subscribing_.end(),
                       [id](const auto& s) { return s.first == id; });
  };
  for (int tries = 0; tries < 65'535; ++tries) {
    lastPacketId_ = lastPacketId_ == 65'535 ? 1 : lastPacketId_ + 1;
    if (!inUse(lastPacketId_)) return lastPacketId_;
  }
  return 0;
}

}  // namespace vantor
