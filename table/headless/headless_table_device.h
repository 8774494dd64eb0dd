// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// HeadlessTableDevice: a TableDevice joined to a broker through an
// MqttSession, with no window: what a program does at a table, for the
// tests and the benchmark to drive.
//
// start() connects and subscribes to the table; once the broker's retained
// messages have come in (no message for `settle`, within `settleLimit`),
// the device finds its sitting, derives the table's key, opens its log and
// secrets, takes in what the broker held, joins and signals ready(). From
// then on every message goes through the device, and what it sends is
// published retained at QoS 1, after it is saved in the log.
//
// The retained messages are known to be all in when a probe the device
// publishes to itself (vantor/<table>/<player>/probe, not retained) comes
// back, since the broker sends a subscription's retained messages first; a
// watcher, who may not publish, waits for a quiet moment instead.
//
// After a lost connection the device subscribes again and takes in what
// the broker holds, up to its probe, as at joining; then it publishes again
// every message of its own log (and its sitting announcement) that the
// broker no longer holds: a broker killed, or on a machine that failed,
// comes back with the state it last saved, and the devices are the copy of
// what came after.
//
// The sitting: the one the setup names (a restart, or a test); else, when
// joining, the one the table's players announce under
// vantor/<table>/<player>/sitting (authenticated with that sitting's key;
// of several, the one the first player in name order announces); else a
// new one. The device announces the sitting it plays at. A device new to
// the sitting that finds its player's name there already stops before it
// sends anything: the name is another device's.
//
// The key: the table's key is derived from the passphrase and the table's
// name (DeriveTableKey, slow on purpose) in start(), before connecting, as
// the secrets' master is made and saved if there is none yet;
// each sitting's key is SittingKey() of it, so joining costs no derivation.
#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "table/table_device.h"
#include "table/transport/mqtt_session.h"

namespace vantor {

struct HeadlessSetup {
  QUrl broker;
  // The login's user name is the player's name at the table; empty for
  // an anonymous watcher.
  SessionLogin login;
  SessionTiming timing;
  // The device as TableDevice takes it. place.sitting empty: join the
  // announced sitting (joinAnnounced) or open a new one. Its key is made
  // from the table's key once the sitting is known.
  TableDeviceSetup device;
  bool joinAnnounced = true;
  QString passphrase;
  // Empty: DeriveTableKey(passphrase, table, "") in start().
  QByteArray tableKey;
  std::chrono::milliseconds settle{150};
  std::chrono::milliseconds settleLimit{3000};
  // Where the files a device writes are only kept once the platform says
  // so (a browser's storage): called with what publishes the messages just
  // saved in the log, to call once the log is kept. Empty: a file written
  // is kept, and they go out at once.
  std::function<void(std::function<void()>)> afterSaved;
};

class HeadlessTableDevice : public QObject {
  Q_OBJECT

 public:
  explicit HeadlessTableDevice(HeadlessSetup setup, QObject* parent = nullptr);
  ~HeadlessTableDevice() override;

  void start();
  // Closes the session; what is not yet acknowledged stays in the log and
  // goes out again on the next start.
  void stop();

  bool isReady() const { return device_ != nullptr; }
  QString sitting() const { return setup_.device.place.sitting; }
  // Empty until ready().
  TableDevice* device() const { return device_.get(); }
  MqttSession& session() { return session_; }

  // The running fingerprint of the log, and whom this device's waiting
  // request waits for; empty before ready().
  QString fingerprint() const {
    return device_ ? device_->Fingerprint() : QString();
  }
  QStringList waitingFor() const {
    return device_ ? device_->WaitingFor() : QStringList();
  }

  // Saved messages still waiting for the platform to keep the log
  // (HeadlessSetup::afterSaved) before they go out.
  bool isSaving() const { return !saving_.empty(); }

  // TableDevice's, published at once (once kept, with afterSaved).
  std::variant<qint64, QString> ask(const QJsonObject& inputs);
  std::optional<qint64> giveUp();
  void leave();

 signals:
  void ready(const QString& fingerprint);
  // Every element of the result is in and it holds: the record all devices
  // compute. checked is false when no other device played. The requester's
  // give-up, if it crossed the last answer on the way, still makes the
  // result void: resultVoid follows for the same k then.
  void resultAccepted(const QString& stream, qint64 k,
                      const QJsonObject& record, bool checked);
  void resultVoid(const QString& stream, qint64 k, const QStringList& withheld);
  void refused(const QString& reason);
  void playerJoined(const QString& player, bool plays);
  void playerLeft(const QString& player);
  void dataFilesDiffer(const QString& player, const QStringList& files);
  // The session or the files failed for good.
  void failed(const QString& reason);

 private:
  void onConnected();
  void onSubscribed(const QString& filter, bool granted);
  void onMessage(const QString& topic, const QByteArray& payload);
  void onSettled();
  QString ProbeTopic() const;
  std::optional<QString> ChooseSitting();
  // The broker holds a join under this device's name and sitting that
  // this device never sent, and no goodbye after it.
  bool HeldFromAnother(const MessagePlace& place) const;
  void Flush();
  void Publish(std::vector<LoggedMessage> messages);
  void PublishSaved(std::size_t count);

  HeadlessSetup setup_;
  MqttSession session_;
  std::unique_ptr<TableDevice> device_;
  std::vector<LoggedMessage> early_;
  std::vector<LoggedMessage> unsent_;
  std::deque<LoggedMessage> saving_;
  QTimer settleTimer_;
  QElapsedTimer settling_;
  bool subscribed_ = false;
  // After a reconnect, until the probe is back: messages wait in early_.
  bool replaying_ = false;
  QByteArray probe_;
  // The sitting this player plays at, as announced; empty for a watcher.
  LoggedMessage announcement_;
};

}  // namespace vantor
