// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_device.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <algorithm>

#include "table/table_random_source.h"

namespace vantor {
namespace {

// The other devices must see a chain's next commitment before its last
// element is spent, or they could not name this device for a while.
int RenewalMargin(int length) { return std::max(1, length / 8); }

}  // namespace

TableDevice::TableDevice(TableDeviceSetup setup)
    : setup_(std::move(setup)),
      ledger_(setup_.place, setup_.key, *setup_.rules) {}

std::optional<QString> TableDevice::Open() {
  if (setup_.plays) {
    auto secrets = PrepareDeviceSecrets(setup_.secretsPath);
    if (const QString* error = std::get_if<QString>(&secrets)) return *error;
    master_ = std::get<DeviceSecrets>(secrets).master;
  }

  auto log = ReadTableLog(setup_.logPath);
  if (const QString* error = std::get_if<QString>(&log)) return *error;
  log_.setFileName(setup_.logPath);
  if (!log_.open(QIODevice::WriteOnly | QIODevice::Append)) {
    return QStringLiteral("Cannot write the table's log %1: %2")
        .arg(setup_.logPath, log_.errorString());
  }
  const QString& me = setup_.place.player;
  const QList<LoggedMessage>& logged = std::get<QList<LoggedMessage>>(log);
  for (const qsizetype i : ReplayOrder(logged)) {
    const LoggedMessage& message = logged[i];
    ledger_.Accept(message.topic, message.payload);
    // What this device saved may never have reached the broker: it goes
    // out again, and the broker's copy, if any, is the same message.
    if (PlayerOfTopic(message.topic) == me) {
      outgoing_.push_back(message);
      own_.push_back(message);
    }
  }
  // The log's past is told, not acted on again as it is read: what is left
  // to do is worked out from the whole of it below.
  for (LedgerEvent& event : ledger_.TakeEvents()) {
    DeviceEvent told;
    told.ledger = std::move(event);
    events_.push_back(std::move(told));
  }

  TakeOwnChains();
  // A watcher reads and sends nothing: an anonymous one could not.
  if (setup_.plays && !ledger_.Holds(OwnTopic(MessageKind::kJoin, {}))) {
    Send(MessageKind::kJoin, {{"role", setup_.plays ? "play" : "watch"},
                              {"data", setup_.dataDigests}});
  }
  if (setup_.plays && !ChainFor(me, ledger_.LastK(me) + 1)) {
    CommitFor(me,
              std::max(ledger_.LastK(me) + 1, ledger_.CoveredUntil(me, me)));
  }
  CatchUp();
  return fileError_;
}

void TableDevice::TakeOwnChains() {
  // Each commitment of this device's in the log, or on the broker if the
  // log lost it, names its chain; the master secret gives its seed again.
  for (const TableLedger::Committed& committed :
       ledger_.CommitmentsOf(setup_.place.player)) {
    if (std::any_of(chains_.begin(), chains_.end(), [&](const Chain& c) {
          return c.secret.stream == committed.stream &&
                 c.secret.serial == committed.serial;
        })) {
      continue;
    }
    ChainSecret secret{
        committed.stream, committed.serial, committed.first,
        static_cast<int>(committed.length),
        ChainSeed(master_, setup_.place, committed.stream, committed.serial,
                  committed.first, static_cast<int>(committed.length))};
    HashChain chain(secret.seed, secret.length);
    // Made from other secrets than these: its elements cannot be had.
    if (chain.Tip() != committed.tip) continue;
    chains_.push_back({std::move(secret), std::move(chain)});
  }
}

void TableDevice::CatchUp() {
  // Whatever the log shows still to do: chains, answers, a result.
  TakeOwnChains();
  for (const QString& player : ledger_.Devices().keys()) {
    LedgerEvent joined{LedgerEvent::Kind::kJoined};
    joined.player = player;
    joined.plays = ledger_.Devices().value(player).plays;
    React(joined);
  }
  for (const QString& stream : ledger_.Streams()) {
    for (const auto& [k, result] : *ledger_.Stream(stream)) {
      if (result.state != TableResult::State::kWaiting &&
          result.state != TableResult::State::kComplete) {
        continue;
      }
      LedgerEvent event{result.state == TableResult::State::kComplete
                            ? LedgerEvent::Kind::kComplete
                            : LedgerEvent::Kind::kRequested};
      event.stream = stream;
      event.k = k;
      event.names = result.answerers;
      React(event);
    }
  }
}

void TableDevice::ReceiveAll(const std::vector<LoggedMessage>& messages) {
  // Acting only once all are in: a device joining late commits to each
  // stream from its real next request, not from where the first messages
  // in happened to leave it.
  catchingUp_ = true;
  for (const qsizetype i : ReplayOrder(messages)) {
    Receive(messages[i].topic, messages[i].payload);
  }
  catchingUp_ = false;
  CatchUp();
}

QString TableDevice::OwnTopic(MessageKind kind,
                              const QJsonObject& fields) const {
  return TopicOf(setup_.place, kind, fields);
}

void TableDevice::Send(MessageKind kind, QJsonObject fields) {
  if (fileError_) return;
  const QString topic = OwnTopic(kind, fields);
  const QByteArray payload =
      EncodeMessage(setup_.place, kind, std::move(fields), setup_.key);
  if (auto error = AppendToTableLog(log_, {topic, payload})) {
    fileError_ = error;
    return;
  }
  ledger_.Accept(topic, payload);
  outgoing_.push_back({topic, payload});
  own_.push_back({topic, payload});
  Take(ledger_.TakeEvents());
}

void TableDevice::Receive(const QString& topic, const QByteArray& payload) {
  if (ledger_.Holds(topic)) {
    // The same message again (a retained copy, a redelivery) costs nothing
    // more; a different one is refused by the ledger.
    ledger_.Accept(topic, payload);
    Take(ledger_.TakeEvents());
    return;
  }
  const TableLedger::Verdict verdict = ledger_.Accept(topic, payload);
  if (verdict == TableLedger::Verdict::kAccepted ||
      verdict == TableLedger::Verdict::kWaiting) {
    if (auto error = AppendToTableLog(log_, {topic, payload})) {
      fileError_ = error;
    }
  }
  Take(ledger_.TakeEvents());
}

void TableDevice::Take(std::vector<LedgerEvent> events) {
  for (LedgerEvent& event : events) {
    DeviceEvent device;
    device.ledger = event;
    events_.push_back(std::move(device));
    if (!catchingUp_) React(event);
  }
}

bool TableDevice::PlaysWith(const QString& player) const {
  const auto device = ledger_.Devices().constFind(player);
  return device != ledger_.Devices().cend() && device->plays && !device->left &&
         !differing_.contains(player) &&
         DifferentFiles(device->data, setup_.dataDigests).isEmpty();
}

void TableDevice::React(const LedgerEvent& event) {
  const QString& me = setup_.place.player;
  if (!setup_.plays) return;
  switch (event.kind) {
    case LedgerEvent::Kind::kJoined: {
      if (event.player == me || !event.plays) return;
      const auto device = ledger_.Devices().constFind(event.player);
      const QStringList files =
          DifferentFiles(device->data, setup_.dataDigests);
      if (!files.isEmpty()) {
        if (!differing_.contains(event.player)) {
          differing_ << event.player;
          DeviceEvent differ;
          differ.kind = DeviceEvent::Kind::kDataFilesDiffer;
          differ.player = event.player;
          differ.files = files;
          events_.push_back(std::move(differ));
        }
        return;
      }
      if (!device->left &&
          std::none_of(chains_.begin(), chains_.end(), [&](const Chain& c) {
            return c.secret.stream == event.player;
          })) {
        // From the stream's next request on: one already asked is
        // answered by those it named.
        CommitFor(event.player, ledger_.LastK(event.player) + 1);
      }
      return;
    }
    case LedgerEvent::Kind::kRequested: {
      if (event.stream == me) return;
      // Named or not: a device left out for a while (away, or not yet
      // seen) must not find its chain for this stream run out.
      if (ledger_.CoveredUntil(me, event.stream) > 0) {
        RenewIfNear(event.stream, event.k);
      }
      if (!event.names.contains(me)) return;
      const TableResult* result = ledger_.Find(event.stream, event.k);
      const Chain* chain = ChainFor(event.stream, event.k);
      if (!result || !chain) return;
      const QJsonObject fields{
          {"stream", event.stream},
          {"k", event.k},
          {"element",
           ToHex(chain->chain.Element(int(event.k - chain->secret.first + 1)))},
          {"request", ToHex(result->requestHash)}};
      if (!ledger_.Holds(OwnTopic(MessageKind::kAnswer, fields))) {
        Send(MessageKind::kAnswer, fields);
      }
      RenewIfNear(event.stream, event.k);
      return;
    }
    case LedgerEvent::Kind::kComplete: {
      if (event.stream != me) return;
      const TableResult* result = ledger_.Find(me, event.k);
      const QJsonObject fields{{"k", event.k},
                               {"request", ToHex(result->requestHash)},
                               {"record", result->record}};
      if (result->state == TableResult::State::kComplete &&
          !ledger_.Holds(OwnTopic(MessageKind::kResult, fields))) {
        Send(MessageKind::kResult, fields);
      }
      return;
    }
    default:
      return;
  }
}

const TableDevice::Chain* TableDevice::ChainFor(const QString& stream,
                                                qint64 k) const {
  for (const Chain& chain : chains_) {
    if (chain.secret.stream == stream && k >= chain.secret.first &&
        k < chain.secret.first + chain.secret.length) {
      return &chain;
    }
  }
  return nullptr;
}

void TableDevice::CommitFor(const QString& stream, qint64 first) {
  if (fileError_) return;
  const auto serial =
      std::count_if(chains_.begin(), chains_.end(),
                    [&](const Chain& c) { return c.secret.stream == stream; });
  // The seed follows from the master secret, on the disk since before this
  // device connected, and from what the commitment says: a device started
  // again reveals the elements it committed to, never fresh ones, and makes
  // the same commitment again, byte for byte, if it had lost it.
  ChainSecret secret{stream, serial, first, setup_.chainLength,
                     ChainSeed(master_, setup_.place, stream, serial, first,
                               setup_.chainLength)};
  chains_.push_back({secret, HashChain(secret.seed, secret.length)});
  Send(MessageKind::kCommit, {{"stream", stream},
                              {"serial", secret.serial},
                              {"first", secret.first},
                              {"length", secret.length},
                              {"tip", ToHex(chains_.back().chain.Tip())},
                              {"data", DataDigest(setup_.dataDigests)}});
}

void TableDevice::RenewIfNear(const QString& stream, qint64 k) {
  qint64 end = 0;
  for (const Chain& chain : chains_) {
    if (chain.secret.stream == stream) {
      end = std::max(end, chain.secret.first + chain.secret.length);
    }
  }
  // From the last chain's end, or, for a stream that went past it while
  // this device was left out, from its next request.
  if (end - 1 - k < RenewalMargin(setup_.chainLength)) {
    CommitFor(stream, std::max(end, k + 1));
  }
}

std::variant<qint64, QString> TableDevice::Ask(const QJsonObject& inputs) {
  const QString& me = setup_.place.player;
  if (!setup_.plays) {
    return QStringLiteral(
        "This device watches the table and asks for "
        "nothing.");
  }
  if (fileError_) return *fileError_;
  if (const std::optional<qint64> waiting = WaitingK()) {
    return QStringLiteral("Request %1 still waits for %2.")
        .arg(*waiting)
        .arg(WaitingFor().join(QStringLiteral(", ")));
  }
  const qint64 k = ledger_.LastK(me) + 1;
  if (!ChainFor(me, k) && !ledger_.Covers(me, me, k)) {
    CommitFor(me, std::max(k, ledger_.CoveredUntil(me, me)));
  }
  if (fileError_) return *fileError_;
  const Chain* chain = ChainFor(me, k);
  if (!chain) {
    // A commitment of this device's covers k, but its master secret does
    // not make that chain: the secrets file was replaced.
    return QStringLiteral(
               "The table's secrets %1 are not the ones this "
               "device committed with.")
        .arg(setup_.secretsPath);
  }
  const QJsonValue before = ledger_.LastRecord(me);
  {
    // The rules refuse inputs whatever the randomness: try them here,
    // before anything is revealed.
    TableRandomSource trial({QByteArray(kHashBytes, '\0')}, QByteArray());
    auto played = setup_.rules->Play(before, inputs, trial);
    if (const QString* refusal = std::get_if<QString>(&played)) {
      return *refusal;
    }
  }
  QJsonArray answerers;
  for (const QString& player : ledger_.Devices().keys()) {
    if (player != me && PlaysWith(player) && ledger_.Covers(player, me, k)) {
      answerers.append(player);
    }
  }
  Send(MessageKind::kRequest,
       {{"k", k},
        {"element",
         ToHex(chain->chain.Element(int(k - chain->secret.first + 1)))},
        {"inputs", inputs},
        {"before", before},
        {"answerers", answerers}});
  if (fileError_) return *fileError_;
  RenewIfNear(me, k);
  return k;
}

std::optional<qint64> TableDevice::WaitingK() const {
  const QString& me = setup_.place.player;
  const TableResult* last = ledger_.Find(me, ledger_.LastK(me));
  if (!last || last->Final()) return std::nullopt;
  return last->k;
}

QStringList TableDevice::WaitingFor() const {
  const std::optional<qint64> k = WaitingK();
  return k ? ledger_.Find(setup_.place.player, *k)->Missing() : QStringList();
}

std::optional<qint64> TableDevice::GiveUp() {
  const std::optional<qint64> k = WaitingK();
  if (!k) return std::nullopt;
  Send(MessageKind::kGiveUp,
       {{"k", *k}, {"withheld", QJsonArray::fromStringList(WaitingFor())}});
  return k;
}

void TableDevice::Leave() { Send(MessageKind::kLeave, {}); }

std::vector<LoggedMessage> TableDevice::TakeOutgoing() {
  return std::exchange(outgoing_, {});
}

std::vector<DeviceEvent> TableDevice::TakeEvents() {
  return std::exchange(events_, {});
}

QJsonObject DataFileDigests(const QString& folder, const QStringList& names) {
  QJsonObject digests;
  for (const QString& name : names) {
    QFile file(folder + u'/' + name);
    digests.insert(name, file.open(QIODevice::ReadOnly)
                             ? ToHex(Sha256(file.readAll()))
                             : QString());
  }
  return digests;
}

QString NewSittingId() {
  QByteArray id(16, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(id.data()),
                                        4);
  return ToHex(id);
}

}  // namespace vantor
