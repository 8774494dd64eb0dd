// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/mqtt_session.h"

namespace vantor {

MqttSession::MqttSession(QObject* parent) : QObject(parent) {}
MqttSession::~MqttSession() = default;
void MqttSession::setTiming(const SessionTiming& timing) { timing_ = timing; }
bool MqttSession::open(const QUrl& url, const SessionLogin& login) {
  url_ = url;
  login_ = login;
  return false;
}
void MqttSession::close() {}
void MqttSession::dropConnection() {}
void MqttSession::subscribe(const QString& filter) { filters_.append(filter); }
quint16 MqttSession::publish(const QString&, const QByteArray&, bool) {
  return 0;
}

}  // namespace vantor
