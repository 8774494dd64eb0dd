// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A real mosquitto for a test, configured as the shipped broker is.
//
// The configuration is made from packaging/mosquitto/ in a temporary folder:
// the same listeners (plain MQTT and WebSockets) on free loopback ports, the
// same persistence, a password file made by mosquitto_passwd for the logins
// given, and the shipped ACL, or none. The broker's own log (every packet,
// unless told otherwise) is kept there, for a test to read what went over
// the wire.
//
// Run a test that uses it in a network namespace of its own with only
// loopback (vantor_gtest(... PRIVATE_NETWORK)): Debian 12's mosquitto binds
// the WebSockets listener to every interface.
//
// Every wait is bounded; the broker is stopped by its pid, at the latest
// when the fixture is destroyed.
#pragma once

#include "common/testing/test_only.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <utility>

namespace vantor::testing {

// Whether something accepts a TCP connection on 127.0.0.1:port, within a
// fifth of a second.
bool LoopbackAccepts(quint16 port);

struct BrokerLogin {
  QString username;
  QString password;
};

struct BrokerOptions {
  QList<BrokerLogin> logins;
  // The shipped ACL; without it any login may write anywhere.
  bool acl = true;
  // Every packet in the log (log()); off, the log has what Debian's
  // broker logs by default, as a benchmark needs.
  bool packetLog = true;
};

class Broker {
 public:
  explicit Broker(BrokerOptions options = {});
  ~Broker();
  Broker(const Broker&) = delete;
  Broker& operator=(const Broker&) = delete;

  // Starts the broker and waits (bounded) until both listeners accept.
  // False with error() set if it did not come up. A restart after stop()
  // keeps the ports and the persistence file.
  bool start();
  // SIGTERM (and SIGCONT, if paused), which makes the broker save its
  // persistence file, and a bounded wait; SIGKILL if it does not end.
  void stop();
  // SIGKILL: no save.
  void kill();
  // SIGUSR1, which makes the broker save its persistence file at once (in
  // its one thread, as its autosave does), and a bounded wait until the new
  // file is in place; false if it did not come.
  bool save();
  // The same in two steps, for a caller that keeps its event loop running:
  // requestSave() signals, saved() says whether the file has been replaced
  // since.
  bool requestSave();
  bool saved() const;
  // The persistence file (mosquitto.db in folder()).
  QString persistencePath() const;
  // SIGSTOP and SIGCONT: a broker that is there but answers nothing.
  void pause();
  void resume();
  bool isRunning() const;
  qint64 pid() const;

  QString error() const { return error_; }
  quint16 mqttPort() const { return mqttPort_; }
  quint16 webSocketPort() const { return webSocketPort_; }
  // ws://127.0.0.1:<port>
  QUrl webSocketUrl() const;
  // The temporary folder holding the configuration, password file, ACL,
  // persistence file and log.
  QString folder() const;
  QString configPath() const;
  // The broker's log so far.
  QString log() const;

  // Runs mosquitto_pub against the plain listener with these arguments
  // (host and port are added), bounded in time; its exit code, or -1 if it
  // did not end.
  int mosquittoPub(const QStringList& arguments) const;

 private:
  bool writeConfiguration();

  BrokerOptions options_;
  QTemporaryDir folder_;
  std::unique_ptr<QProcess> process_;
  quint16 mqttPort_ = 0;
  quint16 webSocketPort_ = 0;
  bool configured_ = false;
  QString error_;
  // The persistence file's inode and change time when a save was asked.
  std::pair<quint64, qint64> savedBefore_{0, 0};
};

}  // namespace vantor::testing
