// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The messages of a table and their topics, as values over bytes.
//
// A message on the wire is one JSON object, {"mac": hex, "msg": text}: msg is
// the message itself, a JSON object written as text, and mac is its
// HMAC-SHA256 under the table's key (derived from the table's passphrase,
// which never goes to the broker). The text is authenticated as the bytes
// that were sent, so nothing needs writing again the same way to be checked.
//
// Every message says the protocol version ("v"), the table, the sitting
// (a random id per evening, so a table's name can be used again), the player
// who sent it, the program it plays ("broadside" or "helmplot": the two play
// apart), its kind, and the fields of that kind. Each message has a retained
// topic of its own, under the sender's login, so the broker keeps the whole
// log of a sitting for a late joiner and a player can write only their own:
//
//   vantor/<table>/<player>/<sitting>/<program>/join
//   vantor/<table>/<player>/<sitting>/<program>/leave
//   vantor/<table>/<player>/<sitting>/<program>/commit/<stream>/<serial>
//   vantor/<table>/<player>/<sitting>/<program>/request/<k>
//   vantor/<table>/<player>/<sitting>/<program>/answer/<stream>/<k>
//   vantor/<table>/<player>/<sitting>/<program>/result/<k>
//   vantor/<table>/<player>/<sitting>/<program>/giveup/<k>
//
// A stream is one requester's results in one program, named by the
// requester's login; k counts its requests from 1.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <tuple>
#include <variant>

namespace vantor {

inline constexpr int kProtocolVersion = 1;

enum class MessageKind {
  kJoin,
  kLeave,
  kCommit,
  kRequest,
  kAnswer,
  kResult,
  kGiveUp
};

QString KindName(MessageKind kind);

// Where a message belongs: the fields every message carries.
struct MessagePlace {
  QString table;
  QString sitting;
  QString player;
  QString program;
};

// A message read and authenticated.
struct TableMessage {
  MessagePlace place;
  MessageKind kind = MessageKind::kJoin;
  // The kind's own fields (and the common ones).
  QJsonObject fields;
  // The text the MAC covers; its SHA-256 is the message's hash.
  QByteArray text;
  // That hash, worked out once when the message is read: the ledger needs
  // it for the topic, the log's fingerprint and a request's answers.
  QByteArray hash;

  QByteArray Hash() const;
};

// The retained topic of a message with these fields. Only the kinds that
// need them read "stream", "serial" and "k".
QString TopicOf(const MessagePlace& place, MessageKind kind,
                const QJsonObject& fields);

// Everything under one table, for the subscription.
QString TableTopicFilter(const QString& table);

// The bytes to publish: fields are the kind's own; the common ones are
// added from place.
QByteArray EncodeMessage(const MessagePlace& place, MessageKind kind,
                         QJsonObject fields, const QByteArray& key);

// Why a message was refused; the player it claims to come from is the one
// its topic names, since MQTT says nothing of who sent it.
struct Refusal {
  QString topic;
  QString claimedPlayer;
  QString reason;

  // "Refused a message on <topic> claiming to come from <player>: <reason>"
  QString Text() const;
};

// Reads, checks the version and the MAC, and that the message sits on its
// own topic.
std::variant<TableMessage, Refusal> DecodeMessage(const QString& topic,
                                                  const QByteArray& payload,
                                                  const QByteArray& key);

// Where a message's topic puts it in the order its messages need one
// another: joins, then commitments, then each stream's requests by k (a
// request, its answers, its end), then leaves. Topics of no message come
// first; the ledger ignores them. Sorting a log by this (stably, so two
// messages on one topic keep their order) lets each message in without
// waiting for another that comes later.
struct ReplayPlace {
  int group = 0;
  QString stream;
  qint64 k = 0;
  int step = 0;

  bool operator<(const ReplayPlace& other) const {
    return std::tie(group, stream, k, step) <
           std::tie(other.group, other.stream, other.k, other.step);
  }
};
ReplayPlace ReplayPlaceOf(const QString& topic);

// The player a topic under vantor/<table>/ names, or "" if none.
QString PlayerOfTopic(const QString& topic);

// The key of one sitting, from the table's key (derived once from the
// passphrase and the table's name): HMAC-SHA256 of the sitting's id, so a
// device that learns the sitting only from the broker has its key at once.
QByteArray SittingKey(const QByteArray& tableKey, const QString& sitting);

QString ToHex(const QByteArray& bytes);
// Empty unless text is exactly 2 * size hexadecimal digits.
QByteArray FromHex(const QString& text, int size);

}  // namespace vantor
