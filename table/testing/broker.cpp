// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/testing/broker.h"

namespace vantor::testing {

Broker::Broker(BrokerOptions options) : options_(std::move(options)) {}
Broker::~Broker() = default;
bool Broker::start() { return false; }
void Broker::stop() {}
void Broker::kill() {}
void Broker::pause() {}
void Broker::resume() {}
bool Broker::isRunning() const { return false; }
qint64 Broker::pid() const { return 0; }
QUrl Broker::webSocketUrl() const { return {}; }
QString Broker::folder() const { return folder_.path(); }
QString Broker::configPath() const { return {}; }
QString Broker::log() const { return {}; }
int Broker::mosquittoPub(const QStringList&) const { return -1; }
bool Broker::writeConfiguration() { return false; }

}  // namespace vantor::testing
