// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// TableLedger: the log of one sitting of one program at a table, as every
// device accepts it and as the checking command reads it again later. It
// takes messages in (topic and bytes, in whatever order the broker hands
// them over, as often as it does) and keeps only what holds:
//
// - each message authenticated, on its own topic, of this table's protocol
//   version; a message of another sitting or of the other program is no
//   concern of this log and is ignored;
// - one message per topic: a second, different one (two requests for one k,
//   a second commitment for a stream) is refused, and the same one again
//   counts once;
// - every element hashes back to its device's commitment for that stream,
//   at the place of its k, and none is shown twice;
// - a request follows the stream's previous request once that one has its
//   requester's final word (a result or a give-up), and carries the
//   stream's previous record as its state before;
// - an answer carries the hash of the request it answers, and comes from a
//   device the request names;
// - a published result is what the rules give for that state before, those
//   inputs and that randomness.
//
// A message that needs another one first (an answer before its request,
// a request before its predecessor's end) waits until it comes; what still
// waits is named by Waiting(). Nothing here reads a clock or a socket.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "table/table_message.h"
#include "table/table_rules.h"

namespace vantor {

// One request of a stream and what became of it.
struct TableResult {
  enum class State {
    kWaiting,    // for answers
    kComplete,   // every element in: the record is known
    kPublished,  // and the requester's result agrees with it
    kVoid,       // the requester gave up
    kRefused,    // the rules refuse its inputs, or its result differs
  };

  QString stream;
  qint64 k = 0;
  QJsonObject inputs;
  QJsonValue before;
  // The devices asked to answer, in the request's order.
  QStringList answerers;
  // The requester's element and the answers in so far, by player.
  QMap<QString, QByteArray> elements;
  QByteArray requestHash;
  State state = State::kWaiting;
  QJsonObject record;
  // Named by the give-up of a void.
  QStringList withheld;
  QString refusal;

  // Fewer than two devices played: nobody else's randomness is in it.
  bool Checked() const { return !answerers.isEmpty(); }
  QStringList Missing() const;
  bool Final() const {
    return state == State::kPublished || state == State::kVoid;
  }
};

struct LedgerEvent {
  enum class Kind {
    kJoined,     // player (plays says how)
    kLeft,       // player
    kCommitted,  // player, for stream
    kRequested,  // stream, k, names = the answering devices
    kAnswered,   // player, for stream's k
    kComplete,   // stream's k: record, checked
    kPublished,  // stream's k: the requester's result agrees
    kVoid,       // stream's k: names = who withheld
    kRefused,    // reason: the whole sentence, with topic and player
  };

  explicit LedgerEvent(Kind what = Kind::kRefused) : kind(what) {}

  Kind kind;
  QString player;
  QString stream;
  qint64 k = 0;
  QStringList names;
  QJsonObject record;
  bool checked = false;
  bool plays = false;
  QString reason;
};

// The files whose digests differ between two devices' joins, or that only
// one has: two devices play together only if there are none.
QStringList DifferentFiles(const QJsonObject& a, const QJsonObject& b);

// One digest of a join's data-file digests, which each of the device's
// commitments carries: a chain is committed to for those files only.
QString DataDigest(const QJsonObject& dataDigests);

class TableLedger {
 public:
  enum class Verdict { kAccepted, kDuplicate, kWaiting, kIgnored, kRefused };

  struct Device {
    bool plays = false;
    bool left = false;
    // File name to hex SHA-256 of the device's data files.
    QJsonObject data;
  };

  // place.player is not used: a ledger is everybody's.
  TableLedger(MessagePlace place, QByteArray key, const TableRules& rules);

  Verdict Accept(const QString& topic, const QByteArray& payload);
  std::vector<LedgerEvent> TakeEvents();

  const QMap<QString, Device>& Devices() const { return devices_; }
  // A commitment of player's for stream covers request k.
  bool Covers(const QString& player, const QString& stream, qint64 k) const;
  // The first k after the last commitment player holds for stream, or 0.
  qint64 CoveredUntil(const QString& player, const QString& stream) const;
  int CommitmentCount(const QString& player, const QString& stream) const;
  // What each of player's accepted commitments says, stream by stream, in
  // serial order.
  struct Committed {
    QString stream;
    qint64 serial = 0;
    qint64 first = 0;
    qint64 length = 0;
    QByteArray tip;
  };
  std::vector<Committed> CommitmentsOf(const QString& player) const;
  const TableResult* Find(const QString& stream, qint64 k) const;
  const std::map<qint64, TableResult>* Stream(const QString& stream) const;
  QStringList Streams() const { return streams_.keys(); }
  qint64 LastK(const QString& stream) const;
  // The last published record of the stream: the next request's state
  // before; null before the first.
  QJsonValue LastRecord(const QString& stream) const;
  // Whether a message is in the log (accepted) on this topic.
  bool Holds(const QString& topic) const;
  // What the waiting messages wait for, one sentence each.
  QStringList Waiting() const;

  // A code over every accepted message, whatever the order they came in:
  // two devices that accepted the same log show the same one. 80 bits, in
  // five groups of four hexadecimal digits.
  QString Fingerprint() const;

 private:
  struct Commitment {
    qint64 serial = 0;
    qint64 first = 0;
    qint64 length = 0;
    // Index in the chain to the element known there; 0 is the tip.
    std::map<qint64, QByteArray> known;
  };
  struct ElementCheck {
    enum { kHolds, kWaits, kRefused } outcome;
    QString text;  // what it waits for, or why refused
  };
  struct Evaluation {
    enum { kAccept, kWait, kRefuse } outcome;
    QString text;  // the wait key, or the reason
  };
  struct Held {
    QString topic;
    TableMessage message;
  };

  Evaluation Evaluate(const TableMessage& message) const;
  void Apply(const TableMessage& message);
  void Admit(const QString& topic, const TableMessage& message);
  void Release(const QString& key);
  ElementCheck CheckElement(const QString& player, const QString& stream,
                            qint64 k, const QByteArray& element) const;
  void RememberElement(const QString& player, const QString& stream, qint64 k,
                       const QByteArray& element);
  void Complete(TableResult& result);
  void Refuse(const QString& topic, const QString& player,
              const QString& reason);

  MessagePlace place_;
  QByteArray key_;
  const TableRules& rules_;
  QMap<QString, Device> devices_;
  // (player, stream) to its commitments in serial order.
  std::map<std::pair<QString, QString>, std::vector<Commitment>> commitments_;
  // (player, stream) to elements shown, to tell a replay.
  std::map<std::pair<QString, QString>, std::set<QByteArray>> shown_;
  QMap<QString, std::map<qint64, TableResult>> streams_;
  QMap<QString, QJsonValue> lastRecord_;
  // The message accepted or waiting on a topic: its hash, and the bytes it
  // came in, so the same bytes again (a retained copy, the broker handing a
  // device its own message back) are known without reading them again.
  struct Placed {
    QByteArray hash;
    QByteArray payload;
  };
  QHash<QString, Placed> topics_;
  QSet<QString> accepted_;
  // Wait key to the messages waiting for it.
  QMultiHash<QString, Held> held_;
  std::set<QByteArray> acceptedHashes_;
  std::vector<LedgerEvent> events_;
};

}  // namespace vantor
