// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "bench/table/table_bench.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <random>

#include "table/testing/broker.h"
#include "table/transport/mqtt_session.h"

namespace vantor::bench {
namespace {

using namespace std::chrono_literals;

// Joining 1,000 devices takes a few seconds; more means something is wrong.
constexpr int kJoinMilliseconds = 120'000;
// Devices join in groups, so the broker's listen queue never overflows.
constexpr int kJoinGroup = 50;
// How long the last results of a run may take to come in.
constexpr int kDrainMilliseconds = 10'000;
// About the size of a table's request and of its answer.
constexpr int kRequestBytes = 200;
constexpr int kAnswerBytes = 120;

// Holds one session per device and turns their events into the table's signals. A result is a
// round trip: ask() publishes a request under the asker's login, onMessage() on the other device
// publishes an answer with the same number, and onMessage() on the asker emits answered().
class BareTable : public BenchTable {
 public:
  BareTable(const QString& name, const std::array<Login, 2>& logins)
      : name_(name), logins_(logins) {
    for (int d = 0; d < 2; ++d) {
      MqttSession& session = sessions_[d];
      connect(&session, &MqttSession::subscribed, this,
              [this](const QString&, bool granted) {
                if (!granted) emit failed(QStringLiteral("subscription refused"));
                // Both devices must be subscribed before ready(), or a request could go out while
                // nobody listens for it.
                if (++subscribed_ == 2) emit ready();
              });
      connect(&session, &MqttSession::failed, this,
              [this](MqttSession::Failure, const QString& reason) {
                emit failed(reason);
              });
      connect(&session, &MqttSession::messageReceived, this,
              [this, d](const QString& topic, const QByteArray&, bool, bool) {
                onMessage(d, topic);
              });
    }
  }

  void join(const QUrl& broker) override {
    for (int d = 0; d < 2; ++d) {
      sessions_[d].open(broker, {name_ + QLatin1Char('-') + QChar('a' + d),
                                 logins_[d].username, logins_[d].password});
      // The wildcard also brings each device its own messages back, so one result makes four
      // deliveries: the request to both devices and the answer to both.
      sessions_[d].subscribe(QStringLiteral("vantor/%1/#").arg(name_));
    }
  }

  void ask(int asker) override {
    // Each device numbers its own requests from 1, so the first request of table bench0's first
    // device goes to vantor/bench0/t0a/request/1.
    sessions_[asker].publish(QStringLiteral("vantor/%1/%2/request/%3")
                                 .arg(name_, logins_[asker].username)
                                 .arg(++asked_[asker]),
                             QByteArray(kRequestBytes, 'r'), false);
  }

  qint64 messagesReceived() const override { return received_; }

 private:
  void onMessage(int device, const QString& topic) {
    // Counted before any filtering: a device's own messages coming back are deliveries the broker
    // made too, and belong in its throughput.
    ++received_;
    // vantor/<table>/<login>/<kind>/<k>
    const QStringList levels = topic.split(QLatin1Char('/'));
    // Without the login check a device would answer its own request as well as the other device's.
    if (levels.size() != 5 || levels[2] == logins_[device].username) return;
    if (levels[3] == QLatin1String("request")) {
      // Takes over the request's number but publishes under the answering device's login, which is
      // how the asker tells the answer from its own messages.
      sessions_[device].publish(QStringLiteral("vantor/%1/%2/answer/%3")
                                    .arg(name_, logins_[device].username,
                                         levels[4]),
                                QByteArray(kAnswerBytes, 'a'), false);
    } else if (levels[3] == QLatin1String("answer")) {
      // The answering device has dropped its own answer above, so the device that gets here is the
      // asker.
      emit answered(device);
    }
  }

  QString name_;
  std::array<Login, 2> logins_;
  std::array<MqttSession, 2> sessions_;
  std::array<qint64, 2> asked_{0, 0};
  int subscribed_ = 0;
  qint64 received_ = 0;
};

// Tables made and joined, a group at a time.
std::vector<std::unique_ptr<BenchTable>> JoinTables(const TableKind& kind,
                                                    const QUrl& broker,
                                                    int count, QString* error) {
  std::vector<std::unique_ptr<BenchTable>> tables;
  int ready = 0;
  QString failure;
  // One deadline covers all the groups together, so each wait below gets only the time that the
  // earlier ones left over.
  const QDeadlineTimer deadline(kJoinMilliseconds);
  for (int i = 0; i < count; ++i) {
    tables.push_back(kind.make(i, TableName(i), TableLogins(i)));
    QObject::connect(tables.back().get(), &BenchTable::ready, [&] { ++ready; });
    QObject::connect(tables.back().get(), &BenchTable::failed,
                     [&](const QString& reason) { failure = reason; });
    tables.back()->join(broker);
    // The second condition catches a last group that is not full: 120 tables wait after 50, 100
    // and 120.
    if ((i + 1) % kJoinGroup == 0 || i + 1 == count) {
      // A failure ends the wait as well, so one refused table does not use up the whole deadline.
      // That is why the result is checked together with failure below.
      const bool joined = RunUntil(
          [&] { return ready == i + 1 || !failure.isEmpty(); },
          static_cast<int>(deadline.remainingTime()));
      if (!joined || !failure.isEmpty()) {
        *error = QStringLiteral("%1 of %2 tables joined: %3")
                     .arg(ready)
                     .arg(count)
                     .arg(failure.isEmpty() ? QStringLiteral("out of time")
                                            : failure);
        // Callers take an empty vector as failure and pass on the error set here.
        return {};
      }
    }
  }
  // The handlers above refer to this function's local variables, so they must be cut off before it
  // returns. Callers connect their own handlers only afterwards, since this drops every connection
  // made from the table's signals.
  for (auto& table : tables) table->disconnect();
  return tables;
}

}  // namespace

// Runs the event loop, waiting for events as a program's loop does, until
// done() or the deadline; whether done.
bool RunUntil(const std::function<bool()>& done, int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  // Wakes the wait now and then to look at the deadline.
  QTimer wake;
  // With no other events the loop still turns about every 50 ms, so a deadline, or a condition
  // that depends only on time, is noticed at most about that much late.
  wake.start(50);
  // The condition is tested before the deadline, so something already done counts as done even
  // with 0 ms left.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents() leaves out deferred deletions when called like this, outside a running event
    // loop. Without this line, objects handed to deleteLater() would pile up for the whole run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

Percentiles PercentilesOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  // With 10 values, q = 0.5 gives rank 5, the fifth smallest, and q = 0.99 gives 9.9, rounded up
  // to rank 10, the largest. The clamp keeps the rank at 1 or more, so subtracting 1 cannot wrap
  // around.
  const auto at = [&](double q) {
    const auto rank = static_cast<std::size_t>(
        std::ceil(q * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
  };
  return {at(0.5), at(0.99), values.back()};
}

QString TableName(int index) { return QStringLiteral("bench%1").arg(index); }

// Index 7 gives the usernames t7a for device 0 and t7b for device 1. AllLogins() builds on the
// same function, so the broker's password file and the tables agree.
std::array<Login, 2> TableLogins(int index) {
  const QString stem = QStringLiteral("t%1").arg(index);
  return {Login{stem + QLatin1Char('a'), stem + QStringLiteral("a-pw")},
          Login{stem + QLatin1Char('b'), stem + QStringLiteral("b-pw")}};
}

std::vector<Login> AllLogins(int tables) {
  std::vector<Login> logins;
  for (int i = 0; i < tables; ++i) {
    for (const Login& login : TableLogins(i)) logins.push_back(login);
  }
  return logins;
}

std::unique_ptr<BenchTable> MakeBareTable(int, const QString& name,
                                          const std::array<Login, 2>& logins) {
  return std::make_unique<BareTable>(name, logins);
}

// The session subscribes to the topic it publishes to, so each message's way there and back shows
// how long the broker kept it waiting. Messages go out from the moment the save is asked for until
// it is seen to be done.
std::optional<SaveFigures> MeasureSave(testing::Broker& broker,
                                       const Login& login, QString* error) {
  MqttSession session;
  bool subscribed = false;
  QString failure;
  QObject::connect(&session, &MqttSession::subscribed,
                   [&](const QString&, bool granted) {
                     subscribed = granted;
                     if (!granted)
                       failure = QStringLiteral("subscription refused");
                   });
  QObject::connect(
      &session, &MqttSession::failed,
      [&](MqttSession::Failure, const QString& reason) { failure = reason; });
  const QString topic =
      QStringLiteral("vantor/save/%1/probe").arg(login.username);
  session.open(broker.webSocketUrl(), {QStringLiteral("save-") + login.username,
                                       login.username, login.password});
  session.subscribe(topic);
  if (!RunUntil([&] { return subscribed || !failure.isEmpty(); },
                kJoinMilliseconds) ||
      !failure.isEmpty()) {
    *error = QStringLiteral("no session to time the save with: ") + failure;
    return std::nullopt;
  }

  QElapsedTimer clock;
  SaveFigures figures;
  bool saved = false;
  qint64 count = 0;
  // Each message sent and not yet back, by its payload, with when it went.
  std::map<QByteArray, qint64> away;
  QObject::connect(
      &session, &MqttSession::messageReceived,
      [&](const QString&, const QByteArray& payload, bool, bool) {
        const auto it = away.find(payload);
        if (it == away.end()) return;
        figures.longestWaitMs = std::max(
            figures.longestWaitMs,
            static_cast<double>(clock.nsecsElapsed() - it->second) / 1e6);
        away.erase(it);
      });
  const auto send = [&] {
    const QByteArray payload = QByteArray::number(++count);
    // Noted before publishing, so the wait includes the time the publish call itself takes.
    away[payload] = clock.nsecsElapsed();
    session.publish(topic, payload, false);
  };
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (saved) return;
    // The save is noticed only on a tick, so saveMs can be a tick or so too long. From then on
    // nothing more is sent, which lets the messages still away run out.
    if (broker.saved()) {
      saved = true;
      figures.saveMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      return;
    }
    send();
  });
  // Started before the request, so that the time spent asking counts as part of the save.
  clock.start();
  if (!broker.requestSave()) {
    *error = QStringLiteral("the broker could not be asked to save");
    return std::nullopt;
  }
  send();
  ticker.start(2);
  // Waits for the messages too, since the one held up longest may come back only after the save
  // has ended.
  if (!RunUntil([&] { return saved && away.empty(); },
                2 * kDrainMilliseconds)) {
    *error =
        saved ? QStringLiteral("messages sent during the save never came back")
              : QStringLiteral("the broker did not save");
    return std::nullopt;
  }
  session.close();
  // Read only after the save is done, so it is the size of the file just written.
  figures.bytes = QFileInfo(broker.persistencePath()).size();
  return figures;
}

std::optional<LatencyFigures> MeasureLatency(const TableKind& kind,
                                             const QUrl& broker, int results,
                                             QString* error) {
  auto tables = JoinTables(kind, broker, 1, error);
  if (tables.empty()) return std::nullopt;
  BenchTable& table = *tables.front();
  std::vector<double> latencies;
  QElapsedTimer clock;
  bool answered = false;
  // Timed as the result comes, not when the loop next looks.
  QObject::connect(&table, &BenchTable::answered, [&] {
    latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    answered = true;
  });
  for (int k = 0; k < results; ++k) {
    // Must be cleared before asking, or the previous result would end the next wait at once.
    answered = false;
    clock.start();
    // The two devices take turns asking, as players do.
    table.ask(k % 2);
    if (!RunUntil([&] { return answered; }, kDrainMilliseconds)) {
      *error = QStringLiteral("result %1 did not come").arg(k + 1);
      return std::nullopt;
    }
  }
  return LatencyFigures{PercentilesOf(std::move(latencies)), results};
}

std::optional<ScaleFigures> MeasureScale(const TableKind& kind,
                                         const QUrl& broker,
                                         const ScaleRun& run, QString* error) {
  auto tables = JoinTables(kind, broker, run.tables, error);
  if (tables.empty()) return std::nullopt;

  QElapsedTimer clock;
  clock.start();
  bool asking = true;
  std::vector<double> latencies;
  // When each device's results still to come were asked for, in order.
  std::vector<std::array<std::deque<qint64>, 2>> waiting(tables.size());
  const auto ask = [&](std::size_t t, int device) {
    waiting[t][device].push_back(clock.nsecsElapsed());
    tables[t]->ask(device);
  };
  std::vector<std::unique_ptr<QTimer>> timers;
  // The fixed seed gives the same phases on every run with the same standard library, so runs can
  // be compared.
  std::mt19937 phases(45);
  std::uniform_int_distribution<int> phase(0, 999);
  for (std::size_t t = 0; t < tables.size(); ++t) {
    QObject::connect(tables[t].get(), &BenchTable::answered, [&, t](int d) {
      if (waiting[t][d].empty()) return;
      latencies.push_back(
          static_cast<double>(clock.nsecsElapsed() - waiting[t][d].front()) /
          1e6);
      waiting[t][d].pop_front();
      // Keeps exactly one request open per device while the run lasts; once asking is false the
      // chain ends and the drain below can finish.
      if (run.saturate && asking) ask(t, d);
    });
    for (int d = 0; d < 2; ++d) {
      if (run.saturate) {
        ask(t, d);
        continue;
      }
      // Once a second, each device at a phase of its own.
      auto timer = std::make_unique<QTimer>();
      timer->setTimerType(Qt::PreciseTimer);
      QObject::connect(timer.get(), &QTimer::timeout, [&, t, d, raw = timer.get()] {
        // The first timeout comes after the phase, later ones a second apart: a phase of 340 fires
        // at about 340, 1,340 and 2,340 ms.
        raw->setInterval(1000);
        if (asking) ask(t, d);
      });
      timer->start(phase(phases));
      timers.push_back(std::move(timer));
    }
  }
  const auto received = [&] {
    qint64 sum = 0;
    for (const auto& table : tables) sum += table->messagesReceived();
    return sum;
  };
  // Leaves out whatever was delivered before the run, such as while joining.
  const qint64 receivedBefore = received();
  // The condition ends the run; the extra second only keeps the deadline from coming first.
  RunUntil([&] { return clock.elapsed() >= run.seconds * 1000LL; },
           run.seconds * 1000 + 1000);
  // The rate uses the time that really passed, as the loop may stop a little late. Time and count
  // are both taken before the drain, so late deliveries do not raise the rate.
  const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const qint64 receivedDuring = received() - receivedBefore;
  asking = false;
  timers.clear();
  const auto outstanding = [&] {
    qint64 n = 0;
    for (const auto& table : waiting) n += static_cast<qint64>(table[0].size() + table[1].size());
    return n;
  };
  // Results that arrive during the drain still count towards the latencies. Running out of time is
  // no error here: what is left is reported as missing.
  RunUntil([&] { return outstanding() == 0; }, kDrainMilliseconds);

  ScaleFigures figures;
  // Must be read before the latencies are moved away below.
  figures.results = static_cast<qint64>(latencies.size());
  figures.missing = outstanding();
  figures.latency = PercentilesOf(std::move(latencies));
  figures.messages_per_second = static_cast<double>(receivedDuring) / elapsed;
  return figures;
}

}  // namespace vantor::bench
