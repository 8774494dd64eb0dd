// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_check.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "table/tests/table_fixture.h"

namespace vantor {
namespace {

using testing::kD6;
using testing::kKey;

// Plays one short sitting, then runs the log check over what the devices wrote to disk. SetUp
// settles a result for Anna and one for Bob and leaves Anna's second void, which gives the log
// both outcomes. The tests pass a log to Check as written, or a copy with one message edited or
// removed, and read the verdict from Holds and the reasons from lines.
class TableCheckTest : public testing::TableTest {
 protected:
  void SetUp() override {
    Add("Anna");
    Add("Bob");
    ASSERT_TRUE(broker_.Run());
    AskAndSettle("Anna");
    AskAndSettle("Bob");
    // Bob has to be away before Anna asks and until she gives up. With his answer in, her request
    // 2 would be published and there would be no void to check.
    broker_.Disconnect(Device("Bob"));
    ASSERT_TRUE(std::holds_alternative<qint64>(Device("Anna").Ask(kD6)));
    ASSERT_TRUE(broker_.Run());
    Device("Anna").GiveUp();
    broker_.Connect(Device("Bob"));
    ASSERT_TRUE(broker_.Run());
    log_ = std::get<QList<LoggedMessage>>(ReadTableLog(LogOf("Bob")));
  }

  LogCheck Check(const QList<LoggedMessage>& log) {
    return CheckTableLog(log, *PlaceOfLog(log), kKey, rules_);
  }

  // The log with the first line on a topic of this kind changed by edit.
  template <typename Edit>
  QList<LoggedMessage> Changed(const QString& kind, Edit edit) {
    QList<LoggedMessage> log = log_;
    for (LoggedMessage& message : log) {
      // The slashes make kind match a whole topic level, as answer does in
      // vantor/Friday/Bob/s1/broadside/answer/Anna/1.
      if (message.topic.contains(u'/' + kind + u'/')) {
        edit(message);
        return log;
      }
    }
    ADD_FAILURE() << "no " << kind.toStdString() << " in the log";
    return log;
  }

  QList<LoggedMessage> log_;
};

TEST_F(TableCheckTest, EachDevicesLogHoldsAndSaysWhatBecameOfEachResult) {
  for (const QString player : {"Anna", "Bob"}) {
    SCOPED_TRACE(player.toStdString());
    const auto log =
        std::get<QList<LoggedMessage>>(ReadTableLog(LogOf(player)));
    const LogCheck check = Check(log);
    EXPECT_TRUE(check.Holds()) << check.lines.join('\n').toStdString();
    const QString text = check.lines.join('\n');
    EXPECT_TRUE(text.contains("Anna's result 1 holds (checked with Bob): "));
    EXPECT_TRUE(text.contains("Bob's result 1 holds (checked with Anna): "));
    EXPECT_TRUE(text.contains("Anna's result 2 is void: Bob withheld"));
    EXPECT_TRUE(text.contains("Fingerprint " + Device(player).Fingerprint()));
    EXPECT_EQ(check.lines.back(), "The log holds.");
  }
}

TEST_F(TableCheckTest, FailsOnAnElementAnInputOrAResultChanged) {
  const auto flip = [](const char* from, const char* to) {
    return [=](LoggedMessage& message) { message.payload.replace(from, to); };
  };
  const auto elementChanged = [](LoggedMessage& message) {
    // The fields sit escaped inside a JSON string. The 7 letters of element and 5 bytes of escaped
    // quotes and colon come before the value, so offset 12 is its first character.
    const qsizetype at = message.payload.indexOf("element") + 12;
    message.payload[at] = message.payload[at] == 'a' ? 'b' : 'a';
  };
  // The result case puts a 1 before the digit, turning a roll of 4 into 14. None of the edits
  // renews the authentication, which is why all three fail alike.
  const struct {
    const char* name;
    QList<LoggedMessage> log;
  } cases[] = {
      {"an element", Changed("answer", elementChanged)},
      {"an input",
       Changed("request", flip(R"(\"sides\":6)", R"(\"sides\":7)"))},
      {"a result", Changed("result", flip(R"(\"roll\":)", R"(\"roll\":1)"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An edit that did not find its text would leave the log unaltered and prove nothing.
    ASSERT_NE(c.log, log_);
    const LogCheck check = Check(c.log);
    EXPECT_FALSE(check.Holds());
    EXPECT_TRUE(check.lines.join('\n').contains("its authentication fails"))
        << check.lines.join('\n').toStdString();
  }
}

TEST_F(TableCheckTest, FailsOnAResultAPlayerWithTheKeyMadeUp) {
  // A player who knows the passphrase writes a better roll into a copy.
  QList<LoggedMessage> log = Changed("result", [](LoggedMessage& message) {
    const QJsonObject envelope =
        QJsonDocument::fromJson(message.payload).object();
    QJsonObject fields =
        QJsonDocument::fromJson(envelope.value("msg").toString().toUtf8())
            .object();
    QJsonObject record = fields.value("record").toObject();
    // Steps to the next face, 1 to 2 and 6 back to 1, so the roll changes yet stays one that a d6
    // can give.
    record["roll"] = record.value("roll").toInt() % 6 + 1;
    fields["record"] = record;
    const MessagePlace place{
        fields.value("table").toString(), fields.value("sitting").toString(),
        fields.value("player").toString(), fields.value("program").toString()};
    // Encoding again with the table's key makes the authentication valid, which leaves the
    // comparison with the rules to catch the roll.
    message.payload = EncodeMessage(place, MessageKind::kResult, fields, kKey);
  });
  const LogCheck check = Check(log);
  EXPECT_FALSE(check.Holds());
  EXPECT_TRUE(
      check.lines.join('\n').contains("differs from what the rules "
                                      "give"))
      << check.lines.join('\n').toStdString();
}

TEST_F(TableCheckTest, NamesTheDevicesWhoseDataFilesDifferFromTheChecks) {
  const LogCheck check = CheckTableLog(log_, *PlaceOfLog(log_), kKey, rules_,
                                       {{"GUNCARDS.TXT", QString(64, u'c')}});
  // One line for each player: both joined with a digest of 64 a's, and the check is given 64 c's.
  EXPECT_EQ(check.lines.filter("data files differ").size(), 2)
      << check.lines.join('\n').toStdString();
  EXPECT_TRUE(check.lines.contains(
      "Anna's data files differ from the ones checked with: GUNCARDS.TXT"));
  EXPECT_TRUE(Check(log_).lines.filter("data files differ").isEmpty());
}

TEST_F(TableCheckTest, FailsOnAGap) {
  QList<LoggedMessage> log = log_;
  log.removeIf([](const LoggedMessage& message) {
    // Bob's request 1 has the same ending, so Anna's name is needed too.
    return message.topic.endsWith("/request/1") &&
           message.topic.contains("/Anna/");
  });
  const LogCheck check = Check(log);
  EXPECT_FALSE(check.Holds());
  EXPECT_TRUE(check.lines.join('\n').contains("waits for Anna's request 1"))
      << check.lines.join('\n').toStdString();
}

}  // namespace
}  // namespace vantor
