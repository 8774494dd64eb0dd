// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_message.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <array>

#include "table/hash_chain.h"

namespace vantor {
namespace {

// Writes table messages as authenticated JSON, reads them back, and builds and takes apart their
// topics. EncodeMessage adds the common fields, writes the message as text once and sends that
// text with its MAC. DecodeMessage checks the version, MAC, kind and sender in that order, then
// rebuilds the topic with TopicOf and compares it with the one the message arrived on. This list
// of names serves both ways, so the name written for a kind is the name looked up when reading.
// Nothing is kept between calls.
constexpr std::array<std::pair<MessageKind, const char*>, 7> kKindNames = {{
    {MessageKind::kJoin, "join"},
    {MessageKind::kLeave, "leave"},
    {MessageKind::kCommit, "commit"},
    {MessageKind::kRequest, "request"},
    {MessageKind::kAnswer, "answer"},
    {MessageKind::kResult, "result"},
    {MessageKind::kGiveUp, "giveup"},
}};

std::optional<MessageKind> KindOfName(const QString& name) {
  for (const auto& [kind, text] : kKindNames) {
    if (name == QLatin1String(text)) return kind;
  }
  return std::nullopt;
}

QByteArray Mac(const QByteArray& text, const QByteArray& key) {
  return QMessageAuthenticationCode::hash(text, key,
                                          QCryptographicHash::Sha256);
}

bool SameBytes(const QByteArray& a, const QByteArray& b) {
  // Every byte is looked at, so the time taken tells a forger nothing of how
  // much of a tag was right.
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) {
    // XOR leaves a bit only where the bytes differ, and OR keeps it to the end: 0x41 against 0x43
    // leaves 0x02, whatever the later bytes hold.
    difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return difference == 0;
}

}  // namespace

QString KindName(MessageKind kind) {
  for (const auto& [k, text] : kKindNames) {
    if (k == kind) return QLatin1String(text);
  }
  return {};
}

// DecodeMessage fills in hash; for a message built without one it is worked out from text at each
// call and not stored.
QByteArray TableMessage::Hash() const {
  return hash.isEmpty() ? Sha256(text) : hash;
}

QString TopicOf(const MessagePlace& place, MessageKind kind,
                const QJsonObject& fields) {
  // One arg() call fills in all five places in a single pass, so a "%1" inside a name is not taken
  // for a place to fill.
  QString topic = QStringLiteral("vantor/%1/%2/%3/%4/%5")
                      .arg(place.table, place.player, place.sitting,
                           place.program, KindName(kind));
  // A missing k, or one that is no whole number, reads as 0. A commit with stream "ann" and serial
  // 3 ends in commit/ann/3 and leaves k unused.
  const QString k = QString::number(fields.value("k").toInteger());
  switch (kind) {
    case MessageKind::kJoin:
    case MessageKind::kLeave:
      break;
    case MessageKind::kCommit:
      topic += u'/' + fields.value("stream").toString() + u'/' +
               QString::number(fields.value("serial").toInteger());
      break;
    case MessageKind::kAnswer:
      topic += u'/' + fields.value("stream").toString() + u'/' + k;
      break;
    case MessageKind::kRequest:
    case MessageKind::kResult:
    case MessageKind::kGiveUp:
      topic += u'/' + k;
      break;
  }
  return topic;
}

QString TableTopicFilter(const QString& table) {
  return QStringLiteral("vantor/%1/#").arg(table);
}

QByteArray EncodeMessage(const MessagePlace& place, MessageKind kind,
                         QJsonObject fields, const QByteArray& key) {
  // insert() replaces a field of the same name, so the values from place win over what the caller
  // put in fields.
  fields.insert("v", kProtocolVersion);
  fields.insert("table", place.table);
  fields.insert("sitting", place.sitting);
  fields.insert("player", place.player);
  fields.insert("program", place.program);
  fields.insert("kind", KindName(kind));
  const QByteArray text = QJsonDocument(fields).toJson(QJsonDocument::Compact);
  QJsonObject envelope;
  envelope.insert("mac", ToHex(Mac(text, key)));
  // The text goes in as a JSON string, not as a nested object, so the reader gets back exactly the
  // bytes the MAC was taken over.
  envelope.insert("msg", QString::fromUtf8(text));
  return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

QString Refusal::Text() const {
  return QStringLiteral("Refused a message on %1 claiming to come from %2: %3")
      .arg(topic,
           claimedPlayer.isEmpty() ? QStringLiteral("nobody") : claimedPlayer,
           reason);
}

QString PlayerOfTopic(const QString& topic) {
  const QStringList levels = topic.split(u'/');
  // "vantor/t1/ann/..." gives "ann"; a topic with fewer than three levels or another root gives an
  // empty string.
  return levels.size() > 2 && levels[0] == u"vantor" ? levels[2] : QString();
}

std::variant<TableMessage, Refusal> DecodeMessage(const QString& topic,
                                                  const QByteArray& payload,
                                                  const QByteArray& key) {
  const auto refuse = [&](const QString& reason) {
    return Refusal{topic, PlayerOfTopic(topic), reason};
  };
  // Bytes that are no JSON object give an empty object here, so both values are undefined and the
  // next test refuses them.
  const QJsonObject envelope = QJsonDocument::fromJson(payload).object();
  const QJsonValue text = envelope.value("msg");
  const QJsonValue tag = envelope.value("mac");
  if (!text.isString() || !tag.isString()) {
    return refuse(QStringLiteral("not a table message"));
  }
  TableMessage message;
  message.text = text.toString().toUtf8();
  const QJsonDocument inner = QJsonDocument::fromJson(message.text);
  if (!inner.isObject()) return refuse(QStringLiteral("not a table message"));
  message.fields = inner.object();
  // The version first: another version may authenticate otherwise.
  const QJsonValue version = message.fields.value("v");
  // A missing or non-numeric version becomes -1, which never equals kProtocolVersion.
  if (version.toInteger(-1) != kProtocolVersion) {
    return refuse(QStringLiteral("the table was made by protocol version %1; "
                                 "this device speaks version %2")
                      .arg(version.isDouble()
                               ? QString::number(version.toInteger())
                               : QStringLiteral("unknown"))
                      .arg(kProtocolVersion));
  }
  // A malformed tag comes back empty, which differs in size from a real MAC, so SameBytes fails it
  // just as it does a wrong one.
  const QByteArray mac = FromHex(tag.toString(), kHashBytes);
  if (!SameBytes(mac, Mac(message.text, key))) {
    return refuse(QStringLiteral(
        "its authentication fails (changed on the way, or another "
        "passphrase)"));
  }
  message.hash = Sha256(message.text);
  const std::optional<MessageKind> kind =
      KindOfName(message.fields.value("kind").toString());
  if (!kind) return refuse(QStringLiteral("a message of no known kind"));
  message.kind = *kind;
  message.place = {message.fields.value("table").toString(),
                   message.fields.value("sitting").toString(),
                   message.fields.value("player").toString(),
                   message.fields.value("program").toString()};
  // Compared ahead of the whole topic so that the reason can name both players.
  if (const QString onTopic = PlayerOfTopic(topic);
      message.place.player != onTopic) {
    return refuse(QStringLiteral("it is on %1's topic but says it comes "
                                 "from %2")
                      .arg(onTopic, message.place.player));
  }
  // The topic is rebuilt from authenticated fields, so a genuine message copied to another
  // sitting, stream or number is refused.
  if (TopicOf(message.place, message.kind, message.fields) != topic) {
    return refuse(QStringLiteral("it does not belong on this topic"));
  }
  return message;
}

ReplayPlace ReplayPlaceOf(const QString& topic) {
  // vantor/<table>/<player>/<sitting>/<program>/<kind>/...
  const QStringList levels = topic.split(u'/');
  // The kind is the sixth level; a shorter topic gets the default place, whose group 0 sorts
  // first.
  if (levels.size() < 6) return {};
  // A level that is missing or no number counts as 0.
  const auto number = [&](qsizetype i) {
    return i < levels.size() ? levels[i].toLongLong() : 0;
  };
  const QString& player = levels[2];
  const std::optional<MessageKind> kind = KindOfName(levels[5]);
  if (!kind) return {};
  switch (*kind) {
    case MessageKind::kJoin:
      return {1, {}, 0, 0};
    case MessageKind::kCommit:
      return {2, levels.value(6), number(7), 0};
    // A request's stream is the player who sent it, while an answer names the stream in its topic.
    // So ann's request 4 is {3, ann, 4, 0}, bob's answer to it {3, ann, 4, 1} and its result {3,
    // ann, 4, 2}, and they sort together although two players sent them.
    case MessageKind::kRequest:
      return {3, player, number(6), 0};
    case MessageKind::kAnswer:
      return {3, levels.value(6), number(7), 1};
    case MessageKind::kResult:
    case MessageKind::kGiveUp:
      return {3, player, number(6), 2};
    case MessageKind::kLeave:
      return {4, {}, 0, 0};
  }
  return {};
}

QByteArray SittingKey(const QByteArray& tableKey, const QString& sitting) {
  return Mac(QByteArrayLiteral("vantor sitting ") + sitting.toUtf8(), tableKey);
}

QString ToHex(const QByteArray& bytes) {
  return QString::fromLatin1(bytes.toHex());
}

QByteArray FromHex(const QString& text, int size) {
  if (text.size() != 2 * size) return {};
  for (const QChar c : text) {
    // Capital A to F is refused as well; ToHex writes lowercase.
    if (!c.isDigit() && !(c >= u'a' && c <= u'f')) return {};
  }
  return QByteArray::fromHex(text.toLatin1());
}

}  // namespace vantor
