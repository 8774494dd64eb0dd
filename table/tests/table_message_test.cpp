// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_message.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "table/table_files.h"
#include "table/table_names.h"

namespace vantor {
namespace {

// Checks the message layer of a table through its public functions. A payload is encoded for a
// place, then decoded against a topic and a key, and what comes back is either a message or a
// refusal with its text. Further tests pin the replay order of logged topics, how a sitting's key
// depends on its inputs, and which names are refused. The cases share only the constant key and
// place below, so they can run in any order.
const QByteArray kKey(32, 'k');
const MessagePlace kAnna{"Friday", "s1", "Anna", "broadside"};

// Gives an empty string when decoding succeeded, so a case that expects a refusal fails on its
// text instead of throwing.
QString ReasonOf(const std::variant<TableMessage, Refusal>& decoded) {
  const Refusal* refusal = std::get_if<Refusal>(&decoded);
  return refusal ? refusal->Text() : QString();
}

TEST(TableMessage, ComesBackAsSentOnItsOwnTopic) {
  const QJsonObject fields{{"k", 3}, {"inputs", QJsonObject{{"f", "12"}}}};
  // The place is written table, sitting, player, program, but the topic puts the player before the
  // sitting. The field k becomes the last level, here 3.
  const QString topic = TopicOf(kAnna, MessageKind::kRequest, fields);
  EXPECT_EQ(topic, "vantor/Friday/Anna/s1/broadside/request/3");
  const auto decoded = DecodeMessage(
      topic, EncodeMessage(kAnna, MessageKind::kRequest, fields, kKey), kKey);
  // Has to be an ASSERT: the std::get below would throw on a refusal.
  ASSERT_TRUE(std::holds_alternative<TableMessage>(decoded))
      << ReasonOf(decoded).toStdString();
  const TableMessage& message = std::get<TableMessage>(decoded);
  EXPECT_EQ(message.kind, MessageKind::kRequest);
  EXPECT_EQ(message.place.player, "Anna");
  EXPECT_EQ(message.fields.value("inputs"), fields.value("inputs"));
  // The fields given hold no v, so this one was added between encoding and decoding.
  EXPECT_EQ(message.fields.value("v").toInt(), kProtocolVersion);
}

// The message as sent, with one change made on the way.
QByteArray Changed(QByteArray payload, const QByteArray& from,
                   const QByteArray& to) {
  // Works on a copy, so the caller's payload stays usable for other cases. A pattern that is not
  // found changes nothing, and the case would then decode without a refusal.
  return payload.replace(from, to);
}

// Builds the envelope by hand to choose the version freely. The mac is filler, not computed from a
// key, so the case using this expects the version to be reported rather than a failed
// authentication.
QByteArray WithVersion(int version) {
  QJsonObject fields{{"v", version},           {"table", "Friday"},
                     {"sitting", "s1"},        {"player", "Anna"},
                     {"program", "broadside"}, {"kind", "leave"}};
  // The message is a JSON text inside a JSON string, so its quotes are escaped in the payload. The
  // change from 12 to 13 below has to match those backslashes.
  return QJsonDocument(
             QJsonObject{{"mac", QString(64, u'0')},
                         {"msg", QString::fromUtf8(QJsonDocument(fields).toJson(
                                     QJsonDocument::Compact))}})
      .toJson(QJsonDocument::Compact);
}

TEST(TableMessage, RefusalsSayWhyAndNameTheTopicAndItsPlayer) {
  const QJsonObject fields{{"k", 3}, {"inputs", QJsonObject{{"f", "12"}}}};
  const QString topic = TopicOf(kAnna, MessageKind::kRequest, fields);
  const QByteArray sent =
      EncodeMessage(kAnna, MessageKind::kRequest, fields, kKey);
  // Bob's message is encoded with the right key, so only comparing its player with the one in the
  // topic can refuse it on Anna's topic.
  const MessagePlace bob{"Friday", "s1", "Bob", "broadside"};
  // Each case gives the part of the refusal that follows the common opening checked in the loop.
  const struct {
    const char* name;
    QString topic;
    QByteArray payload;
    QByteArray key;
    QString reason;
  } cases[] = {
      {"inputs changed on the way", topic,
       Changed(sent, R"(\"f\":\"12\")", R"(\"f\":\"13\")"), kKey,
       "its authentication fails"},
      {"another passphrase", topic, sent, QByteArray(32, 'j'),
       "its authentication fails"},
      {"garbage", topic, QByteArray("\x01\xff garbage", 10), kKey,
       "not a table message"},
      {"JSON but no message", topic, R"({"a":1})", kKey, "not a table message"},
      {"on another player's topic", "vantor/Friday/Anna/s1/broadside/request/3",
       EncodeMessage(bob, MessageKind::kRequest, fields, kKey), kKey,
       "it is on Anna's topic but says it comes from Bob"},
      {"on another k's topic", "vantor/Friday/Anna/s1/broadside/request/4",
       sent, kKey, "it does not belong on this topic"},
      {"another protocol version", "vantor/Friday/Anna/s1/broadside/leave",
       WithVersion(2), kKey,
       "the table was made by protocol version 2; this device speaks "
       "version 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString reason = ReasonOf(DecodeMessage(c.topic, c.payload, c.key));
    // The player named is the topic's: Anna appears even for garbage, which names nobody, and for
    // the message that says Bob.
    EXPECT_TRUE(reason.startsWith("Refused a message on " + c.topic +
                                  " claiming to come from Anna: "))
        << reason.toStdString();
    EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
  }
}

TEST(ReplayOrder, PutsEachMessageAfterWhatItNeeds) {
  // As the broker hands retained messages over: by topic, so request 10
  // comes before request 2, and an answer before the request it answers.
  const QStringList given{
      "vantor/Friday/Anna/s1/broadside/leave",
      "vantor/Friday/Anna/s1/broadside/request/10",
      "vantor/Friday/Anna/s1/broadside/request/2",
      "vantor/Friday/Anna/s1/broadside/result/2",
      "vantor/Friday/Bob/s1/broadside/answer/Anna/2",
      "vantor/Friday/Bob/s1/broadside/commit/Anna/2",
      "vantor/Friday/Bob/s1/broadside/commit/Anna/1",
      "vantor/Friday/Bob/s1/broadside/giveup/1",
      "vantor/Friday/Bob/s1/broadside/join",
      "vantor/Friday/Anna/sitting",
  };
  // The payloads stay empty, so the order can come from the topics alone.
  std::vector<LoggedMessage> log;
  for (const QString& topic : given) log.push_back({topic, {}});
  QStringList taken;
  // ReplayOrder gives indexes into the log, not messages.
  for (const qsizetype i : ReplayOrder(log)) taken << log[i].topic;
  // The sitting and the join lead, then the commits by number. Request 2, its answer and its
  // result come before request 10, so numbers are compared as numbers and not as text. The giveup
  // for 1 still follows request 10, and the leave ends the list.
  EXPECT_EQ(taken, (QStringList{
                       "vantor/Friday/Anna/sitting",
                       "vantor/Friday/Bob/s1/broadside/join",
                       "vantor/Friday/Bob/s1/broadside/commit/Anna/1",
                       "vantor/Friday/Bob/s1/broadside/commit/Anna/2",
                       "vantor/Friday/Anna/s1/broadside/request/2",
                       "vantor/Friday/Bob/s1/broadside/answer/Anna/2",
                       "vantor/Friday/Anna/s1/broadside/result/2",
                       "vantor/Friday/Anna/s1/broadside/request/10",
                       "vantor/Friday/Bob/s1/broadside/giveup/1",
                       "vantor/Friday/Anna/s1/broadside/leave",
                   }));
}

// The same table key and sitting must give the same key again, while a change to either one must
// give another.
TEST(SittingKey, EachSittingOfATableHasItsOwn) {
  const QByteArray table(32, 't');
  EXPECT_EQ(SittingKey(table, "a1").size(), 32);
  EXPECT_EQ(SittingKey(table, "a1"), SittingKey(table, "a1"));
  EXPECT_NE(SittingKey(table, "a1"), SittingKey(table, "a2"));
  EXPECT_NE(SittingKey(table, "a1"), SittingKey(QByteArray(32, 'u'), "a1"));
}

TEST(TableNames, RefusesWhatATopicLevelCannotHold) {
  // No refusal means the name is accepted, as for a space inside a name or a letter outside ASCII.
  // The null character is appended as a QChar because a C string literal would end at it. Blanks
  // alone count as empty.
  const struct {
    QString name;
    std::optional<QString> refusal;
  } cases[] = {
      {"Friday club", std::nullopt},
      {QString::fromUtf8("Åsa"), std::nullopt},
      {"a+b", "A player's name may not contain +."},
      {"a#", "A player's name may not contain #."},
      {"a/b", "A player's name may not contain /."},
      {"$SYS", "A player's name may not contain $."},
      {"tab\there", "A player's name may not contain control characters."},
      {QString("nul") + QChar(0),
       "A player's name may not contain control "
       "characters."},
      {"  ", "A player's name is empty."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(NameRefusal(c.name, "A player's name"), c.refusal);
  }
}

}  // namespace
}  // namespace vantor
