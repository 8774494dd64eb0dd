// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Forgeries sent to a table on a real mosquitto with mosquitto_pub, as
// anyone with a login (or none) could: with the shipped ACL the broker
// drops what is sent on another player's topics without telling anyone;
// on a broker without the ACL the devices refuse it themselves, and refuse
// every other forgery, naming the topic and the player it claims to come
// from, and apply none of it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include "table/fault_tests/seat.h"
#include "table/hash_chain.h"
#include "table/rules/program_rules.h"

namespace vantor::faults {
namespace {

using testing::Broker;

class ForgeryOnABroker : public ::testing::Test {
 protected:
  void Play(bool acl) {
    broker_ = std::make_unique<Broker>(Logins({"Anna", "Bob"}, acl));
    ASSERT_TRUE(broker_->start()) << broker_->error().toStdString();
    anna_ = std::make_unique<Seat>("Anna", broker_->webSocketUrl(),
                                   folder_.path(), Opening());
    bob_ =
        std::make_unique<Seat>("Bob", broker_->webSocketUrl(), folder_.path());
    ASSERT_TRUE(anna_->Start() && bob_->Start());
    ASSERT_TRUE(anna_->WaitPlaysWith(*bob_));
    for (qint64 k = 1; k <= 2; ++k) {
      ASSERT_EQ(anna_->Ask(), k);
      ASSERT_TRUE(bob_->WaitAccepted("Anna", k));
      ASSERT_TRUE(anna_->WaitAccepted("Anna", k));
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const TableResult* last = bob_->Ledger().Find("Anna", 2);
          return last->state == TableResult::State::kPublished &&
                 anna_->Ledger().Fingerprint() == bob_->Ledger().Fingerprint();
        },
        kWaitMs));
  }
  MessagePlace Place(const QString& player) const {
    return {kTable, anna_->Device().sitting(), player, kBroadsideAtTable};
  }
  QString Topic(const QString& player, const QString& rest) const {
    return QStringLiteral("vantor/%1/%2/%3/broadside/%4")
        .arg(kTable, player, anna_->Device().sitting(), rest);
  }
  QByteArray Forge(const QString& player, MessageKind kind,
                   const QJsonObject& fields, QByteArray key = {}) const {
    if (key.isEmpty()) key = anna_->SittingKeyNow();
    return EncodeMessage(Place(player), kind, fields, key);
  }
  QJsonObject Request(qint64 k, const QByteArray& element) const {
    return {{"k", k},
            {"element", ToHex(element)},
            {"inputs", Draw()},
            {"before", bob_->Ledger().LastRecord("Anna")},
            {"answerers", QJsonArray{"Bob"}}};
  }
  QByteArray AnnasElement(qint64 k) const {
    return bob_->Ledger().Find("Anna", k)->elements.value("Anna");
  }
  // Anna's element for a request of hers not yet made, from her secrets:
  // one that hashes back, so only what else the forgery says is wrong.
  QByteArray AnnasNextElement(qint64 k) const {
    const auto secrets = ReadDeviceSecrets(anna_->SecretsPath());
    if (!std::holds_alternative<DeviceSecrets>(secrets)) return {};
    const QByteArray& master = std::get<DeviceSecrets>(secrets).master;
    for (const auto& chain : bob_->Ledger().CommitmentsOf("Anna")) {
      if (chain.stream == "Anna" && k >= chain.first &&
          k < chain.first + chain.length) {
        const int length = static_cast<int>(chain.length);
        return HashChain(
                   ChainSeed(master, anna_->Device().device()->Place(),
                             chain.stream, chain.serial, chain.first, length),
                   length)
            .Element(static_cast<int>(k - chain.first + 1));
      }
    }
    return {};
  }
  // What Bob's broker holds retained on a topic of Anna's, read from
  // Bob's log.
  QByteArray Logged(const QString& topic) const {
    const auto log = ReadTableLog(bob_->LogPath());
    for (const LoggedMessage& message : std::get<QList<LoggedMessage>>(log)) {
      if (message.topic == topic) return message.payload;
    }
    return {};
  }
  // mosquitto_pub over the plain listener with a login (empty: none).
  int Inject(const QString& login, const QString& topic,
             const QByteArray& payload) {
    QFile file(folder_.path() + "/forged");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    file.write(payload);
    file.close();
    QStringList arguments{"-q", "1", "-t", topic, "-f", file.fileName()};
    if (!login.isEmpty()) {
      arguments =
          QStringList{"-u", login, "-P", LoginOf(login).password} + arguments;
    }
    return broker_->mosquittoPub(arguments);
  }
  static qsizetype LogLines(const Seat& seat) {
    const auto log = ReadTableLog(seat.LogPath());
    return std::get<QList<LoggedMessage>>(log).size();
  }

  QTemporaryDir folder_;
  std::unique_ptr<Broker> broker_;
  std::unique_ptr<Seat> anna_;
  std::unique_ptr<Seat> bob_;
};

TEST_F(ForgeryOnABroker, TheShippedAclDropsAnotherPlayersTopicsUnseen) {
  Play(true);
  const QString fingerprint = bob_->Ledger().Fingerprint();
  // Bob, or anyone without a login, writing as Anna: a request 3 that
  // would be refused if it came through, and a copy of her request 1.
  const QString request3 = Topic("Anna", "request/3");
  const QByteArray forged =
      Forge("Anna", MessageKind::kRequest, Request(3, QByteArray(32, 'z')));
  ASSERT_EQ(Inject("Bob", request3, forged), 0);
  ASSERT_EQ(Inject("", request3, forged), 0);
  ASSERT_EQ(
      Inject("Bob", Topic("Anna", "request/1"),
             QByteArray(Logged(Topic("Anna", "request/1")))
                 .replace(R"(\"factor\":\"12\")", R"(\"factor\":\"13\")")),
      0);
  // Then garbage Bob may send, on his own topics: it comes after them.
  ASSERT_EQ(Inject("Bob", "vantor/Friday/Bob/junk", "after the forgeries"), 0);
  for (Seat* seat : {anna_.get(), bob_.get()}) {
    SCOPED_TRACE(seat->Player().toStdString());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !seat->refusals.isEmpty(); }, kWaitMs));
    ASSERT_EQ(seat->refusals.size(), 1)
        << seat->refusals.join('\n').toStdString();
    EXPECT_TRUE(seat->refusals[0].startsWith(
        "Refused a message on vantor/Friday/Bob/junk claiming to come from "
        "Bob: "))
        << seat->refusals[0].toStdString();
    EXPECT_EQ(seat->Ledger().Fingerprint(), fingerprint);
  }
  // The broker says nothing to the sender, but logs each.
  EXPECT_EQ(broker_->log().count("Denied PUBLISH"), 3)
      << broker_->log().toStdString();
}

TEST_F(ForgeryOnABroker, WithoutAnAclTheDevicesRefuseAndShowEachForgery) {
  Play(false);
  const QString request1 = Topic("Anna", "request/1");
  const QString request3 = Topic("Anna", "request/3");
  const QByteArray third = AnnasNextElement(3);
  ASSERT_FALSE(third.isEmpty());
  QJsonObject stale = Request(3, third);
  stale["before"] = QJsonValue(QJsonValue::Null);
  const QJsonObject otherTip{{"stream", "Anna"},
                             {"serial", 0},
                             {"first", 1},
                             {"length", 16},
                             {"tip", QString(64, u'e')}};
  const struct {
    const char* name;
    QString topic;
    QByteArray payload;
    QString claimed;  // the player the refusal names
    QString reason;
  } cases[] = {
      {"on another player's topic", request3,
       Forge("Bob", MessageKind::kRequest, Request(3, AnnasElement(2))), "Anna",
       "it is on Anna's topic but says it comes from Bob"},
      {"authentication fails", request3,
       Forge("Anna", MessageKind::kRequest, Request(3, QByteArray(32, 'z')),
             QByteArray(32, 'w')),
       "Anna", "its authentication fails"},
      {"inputs changed on the way", request1,
       QByteArray(Logged(request1))
           .replace(R"(\"factor\":\"12\")", R"(\"factor\":\"13\")"),
       "Anna", "its authentication fails"},
      {"element that does not hash back", request3,
       Forge("Anna", MessageKind::kRequest, Request(3, QByteArray(32, 'z'))),
       "Anna", "an element that does not hash to Anna's commitment"},
      {"old element replayed", request3,
       Forge("Anna", MessageKind::kRequest, Request(3, AnnasElement(2))),
       "Anna", "an old element replayed"},
      {"request out of order", request3,
       Forge("Anna", MessageKind::kRequest, stale), "Anna",
       "a request out of order"},
      {"second request for a k", Topic("Anna", "request/2"),
       Forge("Anna", MessageKind::kRequest, Request(2, AnnasElement(2))),
       "Anna", "two different requests for Anna's request 2"},
      {"second commitment for a stream", Topic("Bob", "commit/Anna/0"),
       Forge("Bob", MessageKind::kCommit, otherTip), "Bob",
       "a second commitment for Anna's stream"},
      {"garbage bytes", request3, QByteArray("\x00\x01garbage\xff", 10), "Anna",
       "not a table message"},
  };
  // Each reaches both devices, whoever it claims to come from, and each
  // refuses it.
  qsizetype refused = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.payload.isEmpty());
    const QString fingerprint = bob_->Ledger().Fingerprint();
    const auto records = bob_->records;
    const qsizetype logged[] = {LogLines(*anna_), LogLines(*bob_)};
    ASSERT_EQ(Inject("Bob", c.topic, c.payload), 0);
    ++refused;
    for (Seat* seat : {anna_.get(), bob_.get()}) {
      SCOPED_TRACE(seat->Player().toStdString());
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return seat->refusals.size() >= refused; }, kWaitMs));
      ASSERT_EQ(seat->refusals.size(), refused)
          << seat->refusals.join('\n').toStdString();
      const QString& refusal = seat->refusals.back();
      EXPECT_TRUE(refusal.startsWith("Refused a message on " + c.topic +
                                     " claiming to come from " + c.claimed +
                                     ": "))
          << refusal.toStdString();
      EXPECT_TRUE(refusal.contains(c.reason)) << refusal.toStdString();
      EXPECT_EQ(seat->Ledger().Fingerprint(), fingerprint);
      EXPECT_EQ(seat->records, records);
      EXPECT_EQ(LogLines(*seat), logged[seat == bob_.get()]);
    }
  }

  // And the table plays on: none of the forgeries held it up.
  ASSERT_EQ(anna_->Ask(), 3);
  ASSERT_TRUE(bob_->WaitAccepted("Anna", 3));
}

}  // namespace
}  // namespace vantor::faults
