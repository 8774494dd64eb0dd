// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A device killed (SIGKILL) in the middle of a result and started again on
// the same files, on a real mosquitto: it goes on from what it saved, with
// the same chains, never a fresh element for a k it has used, never a
// second result for one request.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "table/fault_tests/seat.h"

namespace vantor::faults {
namespace {

using testing::Broker;

// Anna's device in a process of its own (table_fault_device).
class DeviceProcess {
 public:
  DeviceProcess(const QUrl& broker, const QString& folder)
      : broker_(broker), folder_(folder) {}
  ~DeviceProcess() { Kill(); }

  bool Start(const QString& how) {
    unread_.clear();
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(VANTOR_FAULT_DEVICE,
                    {broker_.toString(), "Anna", folder_, how});
    return process_->waitForStarted(kWaitMs) && WaitLine("ready ");
  }
  void Command(const QByteArray& line) { process_->write(line + '\n'); }
  // Waits (bounded) for a line that starts with prefix, and takes it and
  // the lines before it; the rest of it.
  std::optional<QString> WaitLine(const QString& prefix) {
    const auto found = [&]() -> qsizetype {
      for (qsizetype i = 0; i < unread_.size(); ++i) {
        if (unread_[i].startsWith(prefix)) return i;
      }
      return -1;
    };
    (void)QTest::qWaitFor(
        [&] {
          while (process_->canReadLine()) {
            const QString line =
                QString::fromUtf8(process_->readLine()).trimmed();
            unread_ << line;
            lines_ << line;
          }
          return found() >= 0 || process_->state() == QProcess::NotRunning;
        },
        kWaitMs);
    const qsizetype at = found();
    if (at < 0) return std::nullopt;
    const QString rest = unread_[at].mid(prefix.size());
    unread_.remove(0, at + 1);
    return rest;
  }
  // SIGKILL, and waits for it to end.
  void Kill() {
    if (!process_ || process_->state() == QProcess::NotRunning) return;
    process_->kill();
    process_->waitForFinished(kWaitMs);
  }
  QStringList Lines() const { return lines_; }

 private:
  QUrl broker_;
  QString folder_;
  std::unique_ptr<QProcess> process_;
  QStringList lines_;
  QStringList unread_;
};

class KilledDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(broker_.start()) << broker_.error().toStdString();
    // The ports are known once the broker is up.
    anna_ =
        std::make_unique<DeviceProcess>(broker_.webSocketUrl(), folder_.path());
    bob_ =
        std::make_unique<Seat>("Bob", broker_.webSocketUrl(), folder_.path());
    ASSERT_TRUE(anna_->Start("open"));
    ASSERT_TRUE(bob_->Start()) << bob_->failure.toStdString();
    ASSERT_TRUE(bob_->WaitCommittedWith("Anna"));
  }
  // Bob's view: every result of Anna's accepted once, none refused, and
  // one commitment to each stream from each device.
  void ExpectOneChainEach(qint64 annasResults) {
    EXPECT_TRUE(bob_->refusals.isEmpty())
        << bob_->refusals.join('\n').toStdString();
    for (qint64 k = 1; k <= annasResults; ++k) {
      EXPECT_EQ((bob_->accepted[{"Anna", k}]), 1) << k;
    }
    EXPECT_EQ(bob_->Ledger().LastK("Anna"), annasResults);
    for (const auto& [player, stream] :
         {std::pair{"Anna", "Anna"}, {"Anna", "Bob"}, {"Bob", "Anna"}}) {
      EXPECT_EQ(bob_->Ledger().CommitmentCount(player, stream), 1)
          << player << " for " << stream;
    }
  }

  Broker broker_{Logins({"Anna", "Bob"})};
  QTemporaryDir folder_;
  // Anna's device in its process, and Bob's here.
  std::unique_ptr<DeviceProcess> anna_;
  std::unique_ptr<Seat> bob_;
};

TEST_F(KilledDevice, WhileItsRequestWaitsResumesAndCompletesIt) {
  anna_->Command("ask Bob");
  ASSERT_EQ(anna_->WaitLine("asked "), "1");
  ASSERT_TRUE(bob_->WaitAccepted("Anna", 1));

  // Bob away; Anna asks, and is killed while waiting for his answer.
  bob_->Device().stop();
  anna_->Command("ask Bob");
  ASSERT_EQ(anna_->WaitLine("asked "), "2");
  QTest::qWait(200);
  anna_->Kill();

  bob_->Device().start();
  ASSERT_TRUE(anna_->Start("join"));
  ASSERT_TRUE(bob_->WaitAccepted("Anna", 2))
      << bob_->refusals.join('\n').toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const TableResult* result = bob_->Ledger().Find("Anna", 2);
        return result && result->state == TableResult::State::kPublished;
      },
      kWaitMs));
  // The next request is k 3, on the same chain.
  anna_->Command("ask Bob");
  ASSERT_EQ(anna_->WaitLine("asked "), "3");
  ASSERT_TRUE(bob_->WaitAccepted("Anna", 3));
  ExpectOneChainEach(3);
  EXPECT_TRUE(
      anna_->Lines().filter(QRegularExpression("^(refused|failed) ")).isEmpty())
      << anna_->Lines().join('\n').toStdString();
}

// Killed at any moment around asking and answering: just after asking,
// while the request is on its way, while Bob's request to it is.
TEST_F(KilledDevice, AtAnyMomentOfAResultNeverMakesASecondOne) {
  qint64 annas = 0;
  qint64 bobs = 0;
  for (const int afterMs : {0, 2, 5, 10, 20, 50}) {
    SCOPED_TRACE(afterMs);
    anna_->Command("ask Bob");
    ASSERT_TRUE(bob_->WaitCommittedWith("Anna"));
    bobs = bob_->Ask();
    ASSERT_GT(bobs, 0) << bob_->failure.toStdString();
    QTest::qWait(afterMs);
    anna_->Kill();
    ASSERT_TRUE(anna_->Start("join"));
    // Whatever Anna had saved goes on: her request, if she saved it, and
    // her answer to Bob's.
    ASSERT_TRUE(bob_->WaitAccepted("Bob", bobs))
        << bob_->refusals.join('\n').toStdString();
    QTest::qWait(100);
    annas = bob_->Ledger().LastK("Anna");
    if (annas > 0 && bob_->Ledger().Find("Anna", annas)->state !=
                         TableResult::State::kPublished) {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            return bob_->Ledger().Find("Anna", annas)->state ==
                   TableResult::State::kPublished;
          },
          kWaitMs));
    }
  }
  anna_->Command("ask Bob");
  ASSERT_EQ(anna_->WaitLine("asked "), QString::number(annas + 1));
  ASSERT_TRUE(bob_->WaitAccepted("Anna", annas + 1));
  ExpectOneChainEach(annas + 1);
  EXPECT_TRUE(
      anna_->Lines().filter(QRegularExpression("^(refused|failed) ")).isEmpty())
      << anna_->Lines().join('\n').toStdString();
  for (qint64 k = 1; k <= bobs; ++k) {
    EXPECT_EQ((bob_->accepted[{"Bob", k}]), 1) << k;
  }
}

}  // namespace
}  // namespace vantor::faults
