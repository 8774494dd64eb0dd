// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/headless/headless_table_device.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QSet>
#include <map>

#include "table/table_names.h"
#include "table/transport/table_key.h"

namespace vantor {
namespace {

QByteArray SittingTag(const QString& sitting, const QByteArray& key) {
  return QMessageAuthenticationCode::hash(
      QByteArrayLiteral("sitting ") + sitting.toUtf8(), key,
      QCryptographicHash::Sha256);
}

QString SittingTopic(const MessagePlace& place) {
  return QStringLiteral("vantor/%1/%2/sitting").arg(place.table, place.player);
}

bool IsSittingTopic(const QString& topic) {
  const QStringList levels = topic.split(u'/');
  return levels.size() == 4 && levels[3] == u"sitting";
}

bool IsProbeTopic(const QString& topic) {
  const QStringList levels = topic.split(u'/');
  return levels.size() == 4 && levels[3] == u"probe";
}

// The messages without those the broker holds byte for byte (held: what it
// delivered since the subscription).
std::vector<LoggedMessage> NotHeld(std::vector<LoggedMessage> messages,
                                   const std::vector<LoggedMessage>& held) {
  const auto key = [](const LoggedMessage& message) {
    return Sha256(message.topic.toUtf8() + '\0' + message.payload);
  };
  QSet<QByteArray> kept;
  kept.reserve(static_cast<qsizetype>(held.size()));
  for (const LoggedMessage& message : held) kept.insert(key(message));
  std::erase_if(messages, [&](const LoggedMessage& message) {
    return kept.contains(key(message));
  });
  return messages;
}

}  // namespace

HeadlessTableDevice::HeadlessTableDevice(HeadlessSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)) {
  session_.setTiming(setup_.timing);
  settleTimer_.setSingleShot(true);
  connect(&settleTimer_, &QTimer::timeout, this,
          &HeadlessTableDevice::onSettled);
  connect(&session_, &MqttSession::connected, this,
          &HeadlessTableDevice::onConnected);
  connect(&session_, &MqttSession::subscribed, this,
          &HeadlessTableDevice::onSubscribed);
  connect(&session_, &MqttSession::messageReceived, this,
          [this](const QString& topic, const QByteArray& payload, bool, bool) {
            onMessage(topic, payload);
          });
  connect(&session_, &MqttSession::failed, this,
          [this](MqttSession::Failure, const QString& reason) {
            emit failed(reason);
          });
}

HeadlessTableDevice::~HeadlessTableDevice() = default;

void HeadlessTableDevice::start() {
  const MessagePlace& place = setup_.device.place;
  for (const auto& [name, what] :
       {std::pair{place.table, QStringLiteral("A table's name")},
        std::pair{place.player, QStringLiteral("A player's name")}}) {
    if (auto refusal = NameRefusal(name, what)) {
      emit failed(*refusal);
      return;
    }
  }
  if (setup_.tableKey.isEmpty()) {
    setup_.tableKey = DeriveTableKey(setup_.passphrase, place.table, {});
  }
  // The secrets' master reaches the disk now, before connecting, so that
  // joining waits for no file.
  if (setup_.device.plays) {
    auto secrets = PrepareDeviceSecrets(setup_.device.secretsPath);
    if (const QString* error = std::get_if<QString>(&secrets)) {
      emit failed(*error);
      return;
    }
  }
  session_.open(setup_.broker, setup_.login);
}

QString HeadlessTableDevice::ProbeTopic() const {
  return QStringLiteral("vantor/%1/%2/probe")
      .arg(setup_.device.place.table, setup_.device.place.player);
}

void HeadlessTableDevice::stop() { session_.close(); }

void HeadlessTableDevice::onConnected() {
  session_.subscribe(TableTopicFilter(setup_.device.place.table));
  if (device_ && !setup_.login.username.isEmpty()) {
    // Back after a lost connection: what the broker kept for this device
    // and its retained messages come again, a give-up perhaps after the
    // request it ends. Taken in whole, as at joining, before the device
    // answers any of it; the probe comes back after them all.
    replaying_ = true;
    probe_ = NewSittingId().toLatin1();
    session_.publish(ProbeTopic(), probe_, false);
  }
}

void HeadlessTableDevice::onSubscribed(const QString&, bool granted) {
  if (!granted) {
    emit failed(QStringLiteral("The broker refused to show this table."));
    return;
  }
  if (subscribed_) return;  // again after a reconnect
  subscribed_ = true;
  settling_.start();
  if (!setup_.login.username.isEmpty()) {
    probe_ = NewSittingId().toLatin1();
    session_.publish(ProbeTopic(), probe_, false);
    settleTimer_.start(setup_.settleLimit);
  } else {
    settleTimer_.start(setup_.settle);
  }
}

void HeadlessTableDevice::onMessage(const QString& topic,
                                    const QByteArray& payload) {
  if (!device_) {
    if (IsProbeTopic(topic)) {
      if (!probe_.isEmpty() && topic == ProbeTopic() && payload == probe_) {
        settleTimer_.stop();
        onSettled();
      }
      return;
    }
    early_.push_back({topic, payload});
    if (subscribed_ && probe_.isEmpty() &&
        settling_.elapsed() < setup_.settleLimit.count()) {
      settleTimer_.start(setup_.settle);
    }
    return;
  }
  if (IsProbeTopic(topic)) {
    if (replaying_ && topic == ProbeTopic() && payload == probe_) {
      replaying_ = false;
      std::vector<LoggedMessage> held = std::exchange(early_, {});
      // A broker that ended without saving (killed, or its machine lost)
      // comes back with what it saved last, and what this device sent
      // since is gone from it: nobody else may publish under this
      // player's topics, so the device's own log is the copy. What the
      // broker no longer holds goes again, the same bytes, which the
      // other devices count once; a late joiner then finds the whole log.
      std::vector<LoggedMessage> own = device_->OwnMessages();
      if (!announcement_.topic.isEmpty()) {
        own.insert(own.begin(), announcement_);
      }
      unsent_ = NotHeld(std::move(own), held);
      std::erase_if(held, [](const LoggedMessage& message) {
        return IsSittingTopic(message.topic);
      });
      device_->ReceiveAll(held);
      Flush();
    }
    return;
  }
  if (replaying_) {
    early_.push_back({topic, payload});
    return;
  }
  if (IsSittingTopic(topic)) return;
  device_->Receive(topic, payload);
  Flush();
}

std::optional<QString> HeadlessTableDevice::ChooseSitting() {
  TableDeviceSetup& device = setup_.device;
  if (!device.place.sitting.isEmpty()) return std::nullopt;
  if (setup_.joinAnnounced) {
    // Players in name order: the first whose announcement holds.
    std::map<QString, QJsonObject> announced;
    for (const LoggedMessage& message : early_) {
      if (IsSittingTopic(message.topic)) {
        announced[PlayerOfTopic(message.topic)] =
            QJsonDocument::fromJson(message.payload).object();
      }
    }
    // Another version's sitting is refused only if it is the only one.
    std::optional<QString> versionRefusal;
    for (const auto& [player, announcement] : announced) {
      const QString sitting = announcement.value("sitting").toString();
      if (announcement.value("v").toInt() != kProtocolVersion) {
        versionRefusal = QStringLiteral(
                             "The table was made by protocol version %1; "
                             "this device speaks version %2.")
                             .arg(announcement.value("v").toInt())
                             .arg(kProtocolVersion);
        continue;
      }
      if (FromHex(sitting, 16).isEmpty()) continue;
      const QByteArray key = SittingKey(setup_.tableKey, sitting);
      if (FromHex(announcement.value("mac").toString(), kHashBytes) ==
          SittingTag(sitting, key)) {
        device.place.sitting = sitting;
        device.key = key;
        return std::nullopt;
      }
    }
    if (versionRefusal) return versionRefusal;
  }
  device.place.sitting = NewSittingId();
  return std::nullopt;
}

void HeadlessTableDevice::onSettled() {
  if (device_) return;
  // A device with no sitting named and no log of its own has never sent a
  // join there; one restarted over its log may find its own join held.
  const QFileInfo log(setup_.device.logPath);
  const bool fresh = setup_.device.place.sitting.isEmpty() &&
                     !(log.exists() && log.size() > 0);
  if (auto refusal = ChooseSitting()) {
    emit failed(*refusal);
    return;
  }
  TableDeviceSetup& setup = setup_.device;
  if (fresh && setup.plays && HeldFromAnother(setup.place)) {
    session_.close();
    emit failed(QStringLiteral("Another device is at the table as %1: "
                               "choose another name.")
                    .arg(setup.place.player));
    return;
  }
  setup.key = SittingKey(setup_.tableKey, setup.place.sitting);
  device_ = std::make_unique<TableDevice>(setup);
  if (auto error = device_->Open()) {
    device_.reset();
    emit failed(*error);
    return;
  }
  if (setup.plays) {
    const QJsonObject announcement{
        {"v", kProtocolVersion},
        {"sitting", setup.place.sitting},
        {"mac", ToHex(SittingTag(setup.place.sitting, setup.key))}};
    announcement_ = {
        SittingTopic(setup.place),
        QJsonDocument(announcement).toJson(QJsonDocument::Compact)};
    session_.publish(announcement_.topic, announcement_.payload, true);
  }
  std::vector<LoggedMessage> held = std::exchange(early_, {});
  std::erase_if(held, [](const LoggedMessage& message) {
    return IsSittingTopic(message.topic);
  });
  device_->ReceiveAll(held);
  // A device started again sends what its log holds of its own; what the
  // broker already keeps, byte for byte, need not go again.
  unsent_ = NotHeld(device_->TakeOutgoing(), held);
  Flush();
  emit ready(device_->Fingerprint());
}

bool HeadlessTableDevice::HeldFromAnother(const MessagePlace& place) const {
  // Both would send the same join, and the second's commitments would be
  // refused as a second set for streams that have one: the name is taken
  // until its device says goodbye.
  const QString join = TopicOf(place, MessageKind::kJoin, {});
  const QString leave = TopicOf(place, MessageKind::kLeave, {});
  bool joined = false;
  for (const LoggedMessage& message : early_) {
    if (message.topic == leave) return false;
    joined = joined || message.topic == join;
  }
  return joined;
}

void HeadlessTableDevice::Flush() {
  std::vector<LoggedMessage> out = std::exchange(unsent_, {});
  for (LoggedMessage& message : device_->TakeOutgoing()) {
    out.push_back(std::move(message));
  }
  Publish(std::move(out));
  for (const DeviceEvent& event : device_->TakeEvents()) {
    if (event.kind == DeviceEvent::Kind::kDataFilesDiffer) {
      emit dataFilesDiffer(event.player, event.files);
      continue;
    }
    const LedgerEvent& e = event.ledger;
    switch (e.kind) {
      case LedgerEvent::Kind::kComplete:
        emit resultAccepted(e.stream, e.k, e.record, e.checked);
        break;
      case LedgerEvent::Kind::kVoid:
        emit resultVoid(e.stream, e.k, e.names);
        break;
      case LedgerEvent::Kind::kRefused:
        emit refused(e.reason);
        break;
      case LedgerEvent::Kind::kJoined:
        emit playerJoined(e.player, e.plays);
        break;
      case LedgerEvent::Kind::kLeft:
        emit playerLeft(e.player);
        break;
      default:
        break;
    }
  }
  if (const auto& error = device_->FileError()) emit failed(*error);
}

void HeadlessTableDevice::Publish(std::vector<LoggedMessage> messages) {
  if (messages.empty()) return;
  if (!setup_.afterSaved) {
    for (const LoggedMessage& message : messages) {
      session_.publish(message.topic, message.payload, true);
    }
    return;
  }
  // In the log already, and out once the log is kept: in their order,
  // after any that wait before them.
  const std::size_t count = messages.size();
  for (LoggedMessage& message : messages) saving_.push_back(std::move(message));
  setup_.afterSaved([device = QPointer<HeadlessTableDevice>(this), count] {
    if (device) device->PublishSaved(count);
  });
}

void HeadlessTableDevice::PublishSaved(std::size_t count) {
  for (; count > 0 && !saving_.empty(); --count) {
    const LoggedMessage message = std::move(saving_.front());
    saving_.pop_front();
    session_.publish(message.topic, message.payload, true);
  }
}

std::variant<qint64, QString> HeadlessTableDevice::ask(
    const QJsonObject& inputs) {
  if (!device_) return QStringLiteral("Not at the table yet.");
  auto asked = device_->Ask(inputs);
  Flush();
  return asked;
}

std::optional<qint64> HeadlessTableDevice::giveUp() {
  if (!device_) return std::nullopt;
  auto k = device_->GiveUp();
  Flush();
  return k;
}

void HeadlessTableDevice::leave() {
  if (!device_) return;
  device_->Leave();
  Flush();
}

}  // namespace vantor
