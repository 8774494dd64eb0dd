// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_device.h"

#include <gtest/gtest.h>

#include <QFile>

#include "table/tests/table_fixture.h"

namespace vantor {
namespace {

using State = TableResult::State;
using testing::kD6;
using testing::kKey;
using testing::TableTest;

// Plays whole devices against one another over a broker in memory and compares what their ledgers,
// fingerprints and events say afterwards. Ask starts a request, and the broker's Run carries it,
// the answers and the result between the devices; AskAndSettle does both. Tests that need a moment
// in between call Ask alone, drop a device's outgoing messages or deliver a single one. Joins and
// commitments have to be carried by a Run before a request can count on another player's answer.
// The forgery tests hand messages straight to Bob's Receive and expect his results to stay as they
// were.
TEST_F(TableTest, TwoDevicesGetTheSameCheckedResults) {
  Add("Anna");
  Add("Bob");
  ASSERT_TRUE(broker_.Run());
  for (int i = 0; i < 5; ++i) {
    AskAndSettle("Anna");
    AskAndSettle("Bob", {{"sides", 20}});
  }
  for (const QString stream : {"Anna", "Bob"}) {
    SCOPED_TRACE(stream.toStdString());
    const auto results = Results("Anna", stream);
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results, Results("Bob", stream));
    for (const auto& [k, result] : results) {
      EXPECT_EQ(result.first, State::kPublished);
      // The record's rolls counts on from the stream's previous record, so request 5 shows 5
      // although the other stream's requests fell in between.
      EXPECT_EQ(result.second.value("rolls").toInt(), k);
      EXPECT_TRUE(Device("Bob").Ledger().Find(stream, k)->Checked());
    }
  }
  EXPECT_EQ(Device("Anna").Fingerprint(), Device("Bob").Fingerprint());
  EXPECT_EQ(Device("Anna").Fingerprint().size(), 24);  // 80 bits, 5 groups
  EXPECT_TRUE(Refusals(Device("Anna")).empty());
  EXPECT_TRUE(Refusals(Device("Bob")).empty());
}

TEST_F(TableTest, ARequestRevealsNothingBeforeItsAnswers) {
  Add("Anna");
  Add("Bob");
  ASSERT_TRUE(broker_.Run());
  ASSERT_TRUE(std::holds_alternative<qint64>(Device("Anna").Ask(kD6)));
  // Anna's request has left, nothing else: no record anywhere yet.
  const TableResult* asked = Device("Anna").Ledger().Find("Anna", 1);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->state, State::kWaiting);
  EXPECT_EQ(asked->answerers, QStringList{"Bob"});
  EXPECT_EQ(Device("Anna").WaitingFor(), QStringList{"Bob"});
  // A second request of the same stream waits for the first.
  const auto again = Device("Anna").Ask(kD6);
  ASSERT_TRUE(std::holds_alternative<QString>(again));
  EXPECT_EQ(std::get<QString>(again), "Request 1 still waits for Bob.");
  ASSERT_TRUE(broker_.Run());
  EXPECT_EQ(Device("Anna").Ledger().Find("Anna", 1)->state, State::kPublished);
}

TEST_F(TableTest, OneDeviceAloneSharesUncheckedResults) {
  Add("Anna");
  Add("Wendy", {.plays = false});
  AskAndSettle("Anna");
  const TableResult* result = Device("Wendy").Ledger().Find("Anna", 1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->state, State::kPublished);
  EXPECT_FALSE(result->Checked());
  // A watcher asks for nothing and commits to nothing.
  EXPECT_TRUE(std::holds_alternative<QString>(Device("Wendy").Ask(kD6)));
  // The check is on her name at any level of the topic, so it also rules out a join sent by Wendy.
  for (const auto& [topic, payload] : broker_.Retained()) {
    EXPECT_FALSE(topic.contains("/Wendy/")) << topic.toStdString();
  }
}

TEST_F(TableTest, DuplicatesAndAnyOrderCountOnce) {
  broker_.duplicate = true;
  broker_.shuffleSeed = 7;
  Add("Anna");
  Add("Bob");
  Add("Cleo");
  ASSERT_TRUE(broker_.Run());
  for (int i = 0; i < 4; ++i) {
    AskAndSettle("Anna");
    AskAndSettle("Cleo");
    broker_.Restart();  // every retained message comes again
    ASSERT_TRUE(broker_.Run());
  }
  for (const QString stream : {"Anna", "Cleo"}) {
    const auto results = Results("Bob", stream);
    EXPECT_EQ(results.size(), 4u);
    EXPECT_EQ(results, Results("Anna", stream));
    EXPECT_EQ(results, Results("Cleo", stream));
    EXPECT_EQ(Device("Bob").Ledger().Find(stream, 4)->answerers.size(), 2);
  }
  EXPECT_EQ(Device("Bob").Fingerprint(), Device("Cleo").Fingerprint());
  EXPECT_TRUE(Refusals(Device("Bob")).empty());
}

TEST_F(TableTest, ALateJoinerPlaysFromTheNextRequestAndReadsThePast) {
  Add("Anna");
  AskAndSettle("Anna");
  AskAndSettle("Anna");
  Add("Bob");
  // Bob's commitment must reach Anna before she asks again, or request 3 would not name him as an
  // answerer.
  ASSERT_TRUE(broker_.Run());
  EXPECT_EQ(Results("Bob", "Anna"), Results("Anna", "Anna"));
  AskAndSettle("Anna");
  const TableResult* third = Device("Bob").Ledger().Find("Anna", 3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->answerers, QStringList{"Bob"});
  EXPECT_EQ(third->state, State::kPublished);
  EXPECT_EQ(third->record.value("rolls").toInt(), 3);
  EXPECT_EQ(Device("Anna").Fingerprint(), Device("Bob").Fingerprint());
}

TEST_F(TableTest, ALateJoinerTakesTheBrokersLogInWholeBeforeCommitting) {
  Add("Anna");
  for (int i = 0; i < 3; ++i) AskAndSettle("Anna");
  // Built by hand instead of with Add, Bob is never connected to the broker, and the test decides
  // that the whole log reaches him in one call.
  TableDevice bob(SetupOf("Bob", testing::Options{}));
  ASSERT_FALSE(bob.Open());
  // In topic order Anna's join comes before her requests.
  std::vector<LoggedMessage> held;
  for (const auto& [topic, payload] : broker_.Retained()) {
    held.push_back({topic, payload});
  }
  bob.ReceiveAll(held);
  // Three requests are already settled, so Bob's chain starts at 3 + 1 = 4. A device that
  // committed on reading Anna's join, before her requests, would have started at 1 and covered
  // request 3.
  EXPECT_FALSE(bob.Ledger().Covers("Bob", "Anna", 3));
  EXPECT_TRUE(bob.Ledger().Covers("Bob", "Anna", 4));
  EXPECT_EQ(Results("Anna", "Anna").size(), 3u);
  EXPECT_EQ(bob.Ledger().LastK("Anna"), 3);
}

TEST_F(TableTest, AGiveUpIsAVoidNamingWhoWithheldAndLateElementsMakeNothing) {
  Add("Anna");
  Add("Bob");
  ASSERT_TRUE(broker_.Run());
  AskAndSettle("Anna");
  broker_.Disconnect(Device("Bob"));
  ASSERT_TRUE(std::holds_alternative<qint64>(Device("Anna").Ask(kD6)));
  ASSERT_TRUE(broker_.Run());
  EXPECT_EQ(Device("Anna").WaitingFor(), QStringList{"Bob"});
  EXPECT_EQ(Device("Anna").GiveUp(), 2);
  ASSERT_TRUE(broker_.Run());
  // Bob comes back and answers request 2 late: it is in the log, but the
  // give-up stands.
  broker_.Connect(Device("Bob"));
  ASSERT_TRUE(broker_.Run());
  for (const QString player : {"Anna", "Bob"}) {
    SCOPED_TRACE(player.toStdString());
    const TableResult* voided = Device(player).Ledger().Find("Anna", 2);
    ASSERT_NE(voided, nullptr);
    EXPECT_EQ(voided->state, State::kVoid);
    EXPECT_EQ(voided->withheld, QStringList{"Bob"});
  }
  EXPECT_TRUE(Device("Anna").Ledger().Holds(
      "vantor/Friday/Bob/s1/broadside/answer/Anna/2"));
  // The next request is a new result, from the state before the void.
  AskAndSettle("Anna");
  // Request 1 left rolls at 1 and the void added nothing, so number 3 holds rolls 2: a void uses
  // up its number but not a roll.
  EXPECT_EQ(Results("Bob", "Anna").at(3).second.value("rolls").toInt(), 2);
  EXPECT_EQ(Results("Bob", "Anna"), Results("Anna", "Anna"));
}

TEST_F(TableTest, AKilledDeviceResumesWithTheSameChains) {
  Add("Anna");
  Add("Bob");
  ASSERT_TRUE(broker_.Run());
  AskAndSettle("Anna");
  // Anna's request 2 is saved, then she is killed before it goes out.
  ASSERT_TRUE(std::holds_alternative<qint64>(Device("Anna").Ask(kD6)));
  // Copied out as hex before the restart, because the ledger the pointer leads into is destroyed
  // with the device.
  const QString element =
      Device("Anna").Ledger().Find("Anna", 2)->elements.value("Anna").toHex();
  // Taking the outgoing messages and dropping them stands for the kill; the request survives only
  // in Anna's files.
  Device("Anna").TakeOutgoing();
  Restart("Anna");
  ASSERT_TRUE(broker_.Run());
  // Bob is killed after saving his answer to Anna's request 3
  // and before it goes out.
  ASSERT_TRUE(std::holds_alternative<qint64>(Device("Anna").Ask(kD6)));
  // One message goes to Bob and no more. A full Run would also have carried his answer away before
  // it could be dropped.
  ASSERT_TRUE(broker_.DeliverNextTo(Device("Bob")));
  Device("Bob").TakeOutgoing();
  Restart("Bob");
  ASSERT_TRUE(broker_.Run());
  for (const QString player : {"Anna", "Bob"}) {
    SCOPED_TRACE(player.toStdString());
    const auto results = Results(player, "Anna");
    ASSERT_EQ(results.size(), 3u);
    for (const auto& [k, result] : results) {
      EXPECT_EQ(result.first, State::kPublished);
    }
    // The element must be the one saved before the restart. A newly drawn one would not hash to
    // the commitment Bob already holds.
    EXPECT_EQ(
        Device(player).Ledger().Find("Anna", 2)->elements.value("Anna").toHex(),
        element);
    EXPECT_TRUE(Refusals(Device(player)).empty());
  }
  EXPECT_EQ(Results("Anna", "Anna"), Results("Bob", "Anna"));
  EXPECT_EQ(Device("Anna").Fingerprint(), Device("Bob").Fingerprint());
}

TEST_F(TableTest, ADeviceWhoseLogLostItsLastLinesHasTheSameChains) {
  Add("Anna");
  Add("Bob");
  ASSERT_TRUE(broker_.Run());
  AskAndSettle("Anna");
  AskAndSettle("Bob");
  // Anna's machine fails: her log keeps its first line (the join) and loses
  // the rest, her commitments with it. Her secrets were on the disk before
  // she connected.
  {
    // The block closes the file, and so writes out the line, before Restart opens the same log
    // again.
    QFile log(LogOf("Anna"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray first = log.readLine();
    log.close();
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write(first);
  }
  Restart("Anna");
  ASSERT_TRUE(broker_.Run());
  // Her commitments made again are the ones Bob holds, byte for byte, and
  // her elements still hash back to them.
  AskAndSettle("Anna");
  AskAndSettle("Bob");
  for (const QString player : {"Anna", "Bob"}) {
    SCOPED_TRACE(player.toStdString());
    for (const QString stream : {"Anna", "Bob"}) {
      const auto results = Results(player, stream);
      ASSERT_EQ(results.size(), 2u);
      for (const auto& [k, result] : results) {
        EXPECT_EQ(result.first, State::kPublished);
      }
    }
    // The broker returns Anna's old commitment and she makes it again from her saved secrets. A
    // count of 1 shows that the two were taken as one; a different commitment would have been
    // refused or counted as another.
    EXPECT_EQ(Device(player).Ledger().CommitmentCount("Anna", "Anna"), 1);
    EXPECT_EQ(Device(player).Ledger().CommitmentCount("Anna", "Bob"), 1);
    EXPECT_TRUE(Refusals(Device(player)).empty());
  }
  EXPECT_EQ(Device("Anna").Fingerprint(), Device("Bob").Fingerprint());
}

TEST_F(TableTest, ChainsNearTheirEndAreFollowedByNewCommitments) {
  Add("Anna", {.chainLength = 4});
  Add("Bob", {.chainLength = 4});
  ASSERT_TRUE(broker_.Run());
  // Even i asks for Anna, odd for Bob: 13 turns give her 7 requests and him 6, both past the end
  // of a chain of 4.
  for (int i = 0; i < 13; ++i) AskAndSettle(i % 2 ? "Bob" : "Anna");
  EXPECT_EQ(Results("Anna", "Anna").size(), 7u);
  EXPECT_EQ(Results("Bob", "Anna"), Results("Anna", "Anna"));
  EXPECT_EQ(Results("Bob", "Bob"), Results("Anna", "Bob"));
  for (const auto& [k, result] : Results("Bob", "Anna")) {
    EXPECT_EQ(result.first, State::kPublished);
    EXPECT_TRUE(Device("Bob").Ledger().Find("Anna", k)->Checked()) << k;
  }
  // Seven requests need at least two chains of 4. The lower bound leaves open how early a device
  // commits to the next chain.
  EXPECT_GE(Device("Bob").Ledger().CommitmentCount("Bob", "Anna"), 2);
  EXPECT_GE(Device("Bob").Ledger().CommitmentCount("Anna", "Anna"), 2);
}

TEST_F(TableTest, ADeviceAwayPastItsChainCommitsAgainWhenBack) {
  Add("Anna", {.chainLength = 4});
  Add("Bob", {.chainLength = 4});
  ASSERT_TRUE(broker_.Run());
  broker_.Disconnect(Device("Bob"));
  // Bob's chain of 4 runs out during these eight requests, so the loop meets both cases: requests
  // that wait for him and are given up, and later ones that settle without him.
  for (int i = 0; i < 8; ++i) {
    AskAndSettle("Anna");
    // While Bob's chain covers the request it waits for him.
    if (Device("Anna").WaitingK()) Device("Anna").GiveUp();
    ASSERT_TRUE(broker_.Run());
  }
  // Past his chain Anna plays alone.
  EXPECT_FALSE(Device("Anna").Ledger().Find("Anna", 8)->Checked());
  broker_.Connect(Device("Bob"));
  // This Run lets Bob read what he missed and lets his new commitment reach Anna before she asks.
  ASSERT_TRUE(broker_.Run());
  const qint64 k = AskAndSettle("Anna");
  const TableResult* back = Device("Anna").Ledger().Find("Anna", k);
  EXPECT_EQ(back->answerers, QStringList{"Bob"});
  EXPECT_EQ(back->state, State::kPublished);
  EXPECT_EQ(Results("Bob", "Anna"), Results("Anna", "Anna"));
}

TEST_F(TableTest, DevicesWhoseDataFilesDifferDoNotPlayTogether) {
  Add("Anna");
  Add("Bob", {.data = {{"GUNCARDS.TXT", QString(64, u'b')}}});
  ASSERT_TRUE(broker_.Run());
  for (const QString player : {"Anna", "Bob"}) {
    SCOPED_TRACE(player.toStdString());
    bool told = false;
    for (const DeviceEvent& event : Device(player).TakeEvents()) {
      if (event.kind == DeviceEvent::Kind::kDataFilesDiffer) {
        told = true;
        EXPECT_EQ(event.player, player == "Anna" ? "Bob" : "Anna");
        EXPECT_EQ(event.files, QStringList{"GUNCARDS.TXT"});
      }
    }
    // A device that raised no such event would get through the loop unchecked; the flag catches
    // that.
    EXPECT_TRUE(told);
  }
  AskAndSettle("Anna");
  // The mismatch does not stop Bob from seeing Anna's result. It keeps him from being an answerer,
  // and the result stays unchecked.
  EXPECT_FALSE(Device("Bob").Ledger().Find("Anna", 1)->Checked());
}

TEST_F(TableTest, TheProgramsPlayApartAndALeaverIsAskedNoMore) {
  Add("Anna");
  Add("Bob");
  Add("Bob helm", {.program = "helmplot"});
  Add("Cleo");
  ASSERT_TRUE(broker_.Run());
  AskAndSettle("Anna");
  EXPECT_EQ(Device("Anna").Ledger().Find("Anna", 1)->answerers,
            (QStringList{"Bob", "Cleo"}));
  // The helmplot device shares table and sitting with the others, yet its ledger has no stream for
  // Anna at all, not even an empty one.
  EXPECT_EQ(Device("Bob helm").Ledger().Stream("Anna"), nullptr);
  Device("Cleo").Leave();
  // The leave must be delivered before Anna asks, as a request's answerers are fixed when it is
  // made.
  ASSERT_TRUE(broker_.Run());
  AskAndSettle("Anna");
  EXPECT_EQ(Device("Anna").Ledger().Find("Anna", 2)->answerers,
            QStringList{"Bob"});
}

TEST_F(TableTest, RulesRefusingTheInputsSendNothing) {
  Add("Anna");
  const auto refused = Device("Anna").Ask({{"sides", 1}});
  ASSERT_TRUE(std::holds_alternative<QString>(refused));
  EXPECT_EQ(std::get<QString>(refused), "A die has at least two sides.");
  // The refusal uses up no number, so the stream still stands at 0.
  EXPECT_EQ(Device("Anna").Ledger().LastK("Anna"), 0);
}

// What a forger sends: messages made with the table's key (a player who
// knows the passphrase) or without it, injected as mosquitto_pub would.
class ForgeryTest : public TableTest {
 protected:
  // Two settled results make 3 the next free number in Anna's stream, which most forged requests
  // below aim at.
  void SetUp() override {
    Add("Anna");
    Add("Bob");
    ASSERT_TRUE(broker_.Run());
    AskAndSettle("Anna");
    AskAndSettle("Anna");
    // Called to empty the event queue, so that later counts hold only the refusals of forged
    // messages.
    Refusals(Device("Bob"));
  }
  // Uses the table's key unless told otherwise, so a forgery gets past authentication and has to
  // be caught by a later rule. The player goes into the message; the topic is chosen separately at
  // Receive, and the two can disagree.
  QByteArray Forge(const QString& player, MessageKind kind,
                   const QJsonObject& fields, const QByteArray& key = kKey) {
    return EncodeMessage({"Friday", "s1", player, "broadside"}, kind, fields,
                         key);
  }
  // Apart from k and the element, the fields fit what Bob expects next. Taking before from his own
  // last record matters: a wrong state could get the message refused for that and hide the rule a
  // case is about.
  QJsonObject Request(qint64 k, const QByteArray& element) {
    return {{"k", k},
            {"element", QString::fromLatin1(element.toHex())},
            {"inputs", kD6},
            {"before", Device("Bob").Ledger().LastRecord("Anna")},
            {"answerers", QJsonArray{"Bob"}}};
  }
  // These elements were revealed by Anna's requests, so a forger at the table knows them. k must
  // be a request that Bob's ledger holds.
  QByteArray AnnasElement(qint64 k) {
    return Device("Bob").Ledger().Find("Anna", k)->elements.value("Anna");
  }
};

TEST_F(ForgeryTest, IsRefusedShownAndNeverApplied) {
  const QString requests = "vantor/Friday/Anna/s1/broadside/request/";
  const QByteArray sentFirst = broker_.Retained().at(requests + "1");
  // Anna's real element for request 3, from a request of hers that never
  // went out: only a state before out of step is wrong with it.
  ASSERT_TRUE(std::holds_alternative<qint64>(Device("Anna").Ask(kD6)));
  const QByteArray third =
      Device("Anna").Ledger().Find("Anna", 3)->elements.value("Anna");
  // Keeps the real request 3 from Bob; otherwise the forged ones for k 3 would meet a request he
  // already holds.
  Device("Anna").TakeOutgoing();
  const QJsonObject staleRequest = [&] {
    QJsonObject fields = Request(3, third);
    fields["before"] = QJsonValue(QJsonValue::Null);
    return fields;
  }();
  // Same stream and serial as Bob's own first commitment, with the right data digest, so that the
  // tip is what conflicts.
  const QJsonObject otherTip{{"stream", "Anna"},
                             {"serial", 0},
                             {"first", 1},
                             {"length", 16},
                             {"tip", QString(64, u'e')},
                             {"data", DataDigest(testing::kData)}};
  QJsonObject otherFiles = otherTip;
  // A chain of 16 from request 1 ends at 16, so serial 1 starting at 17 is a proper successor and
  // only the data digest is wrong.
  otherFiles["serial"] = 1;
  otherFiles["first"] = 17;
  otherFiles["data"] = DataDigest({{"GUNCARDS.TXT", QString(64, u'f')}});
  // The cases share one Bob without a reset, so each also shows that the refusals before it left
  // nothing behind. An element of 32 z's fails the hash, while element 2 is real but already spent
  // when sent for request 3. The garbage states its length, 2 + 7 = 9 bytes, because its first
  // byte is zero and would end a plain C string.
  const struct {
    const char* name;
    QString topic;
    QByteArray payload;
    QString reason;
  } cases[] = {
      {"authentication fails", requests + "3",
       Forge("Anna", MessageKind::kRequest, Request(3, QByteArray(32, 'z')),
             QByteArray(32, 'w')),
       "its authentication fails"},
      {"inputs changed on the way", requests + "1",
       QByteArray(sentFirst).replace(R"(\"sides\":6)", R"(\"sides\":7)"),
       "its authentication fails"},
      {"element that does not hash back", requests + "3",
       Forge("Anna", MessageKind::kRequest, Request(3, QByteArray(32, 'z'))),
       "an element that does not hash to Anna's commitment"},
      {"old element replayed", requests + "3",
       Forge("Anna", MessageKind::kRequest, Request(3, AnnasElement(2))),
       "an old element replayed"},
      {"two requests for one k", requests + "2",
       Forge("Anna", MessageKind::kRequest, Request(2, AnnasElement(2))),
       "two different requests for Anna's request 2"},
      {"request far ahead of the stream", requests + "9",
       Forge("Anna", MessageKind::kRequest, Request(9, QByteArray(32, 'z'))),
       "an element that does not hash to Anna's commitment"},
      {"request out of order", requests + "3",
       Forge("Anna", MessageKind::kRequest, staleRequest),
       "a request out of order"},
      {"second commitment", "vantor/Friday/Bob/s1/broadside/commit/Anna/0",
       Forge("Bob", MessageKind::kCommit, otherTip),
       "a second commitment for Anna's stream"},
      {"commitment for other data files",
       "vantor/Friday/Bob/s1/broadside/commit/Anna/1",
       Forge("Bob", MessageKind::kCommit, otherFiles),
       "a commitment for other data files than Bob joined with"},
      {"garbage bytes", requests + "3", QByteArray("\x00\x01garbage", 9),
       "not a table message"},
      {"garbage beside the sitting", "vantor/Friday/Anna/junk",
       QByteArray("\x00\x01garbage", 9), "not a table message"},
      {"on another player's topic", requests + "3",
       Forge("Bob", MessageKind::kRequest, Request(3, AnnasElement(2))),
       "it is on Anna's topic but says it comes from Bob"},
      {"a result the rules do not give",
       "vantor/Friday/Anna/s1/broadside/result/2",
       Forge(
           "Anna", MessageKind::kResult,
           {{"k", 2},
            {"request",
             QString::fromLatin1(
                 Device("Bob").Ledger().Find("Anna", 2)->requestHash.toHex())},
            {"record", QJsonObject{{"roll", 7}, {"rolls", 2}}}}),
       "a second, different result message"},
  };
  const auto before = Results("Bob", "Anna");
  const QString fingerprint = Device("Bob").Fingerprint();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Device("Bob").Receive(c.topic, c.payload);
    const auto refusals = Refusals(Device("Bob"));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_TRUE(refusals[0].startsWith("Refused a message on " + c.topic +
                                       " claiming to come from "))
        << refusals[0].toStdString();
    EXPECT_TRUE(refusals[0].contains(c.reason)) << refusals[0].toStdString();
    EXPECT_EQ(Results("Bob", "Anna"), before);
    EXPECT_EQ(Device("Bob").Fingerprint(), fingerprint);
    // An answer to a forged request would reveal an element of Bob's, so nothing at all may go
    // out.
    EXPECT_TRUE(Device("Bob").TakeOutgoing().empty());
  }
}

TEST_F(ForgeryTest, AnotherSittingsMessagesAreNoPartOfThisOne) {
  // An earlier evening's log, under another key, stays on the broker.
  const QString earlier = "0123456789abcdef0123456789abcdef";
  Device("Bob").Receive(
      "vantor/Friday/Anna/" + earlier + "/broadside/join",
      EncodeMessage({"Friday", earlier, "Anna", "broadside"},
                    MessageKind::kJoin, {}, QByteArray(32, 'o')));
  // This payload is no table message, yet it is passed over and not refused: the program named in
  // the topic already sets it apart.
  Device("Bob").Receive("vantor/Friday/Anna/s1/helmplot/request/1",
                        QByteArray("another program's"));
  Device("Bob").Receive("vantor/Friday/Anna/sitting", QByteArray("{}"));
  EXPECT_TRUE(Refusals(Device("Bob")).empty());
}

TEST_F(ForgeryTest, AResultThatDiffersFromTheRulesIsRefused) {
  // Anna's device asks, and a forged result takes the place of her own.
  ASSERT_TRUE(std::holds_alternative<qint64>(Device("Anna").Ask(kD6)));
  // The request reaches Bob; his answer stays with him.
  ASSERT_TRUE(broker_.DeliverNextTo(Device("Bob")));
  ASSERT_NE(Device("Bob").Ledger().Find("Anna", 3), nullptr);
  // Naming the right request leaves the record as the only thing wrong with the forged result.
  const QByteArray hash = Device("Bob").Ledger().Find("Anna", 3)->requestHash;
  const QString topic = "vantor/Friday/Anna/s1/broadside/result/3";
  Device("Bob").Receive(
      topic, Forge("Anna", MessageKind::kResult,
                   {{"k", 3},
                    {"request", QString::fromLatin1(hash.toHex())},
                    {"record", QJsonObject{{"roll", 99}, {"rolls", 3}}}}));
  const auto refusals = Refusals(Device("Bob"));
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_TRUE(refusals[0].contains(
      "the result of request 3 differs from what the rules give"))
      << refusals[0].toStdString();
  // With Anna's element from the request and his own, Bob has worked the result out himself. The
  // forged message neither publishes nor voids it.
  EXPECT_EQ(Device("Bob").Ledger().Find("Anna", 3)->state, State::kComplete);
}

}  // namespace
}  // namespace vantor
