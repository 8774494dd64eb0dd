// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "bench/table/device_table.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "table/headless/headless_table_device.h"
#include "table/rules/program_rules.h"
#include "table/table_check.h"

namespace vantor::bench {

using namespace std::chrono_literals;

namespace {

// Caps each single wait in this file, not a whole measurement: MeasureLateJoin waits afresh for
// each result, so a slow but moving run may take far longer than 30 s.
constexpr int kWaitMilliseconds = 30'000;

// Built on the first call and shared from then on, so each draw timed here asks for the same shot
// and differences in the figures don't come from the request.
const QJsonObject& Draw() {
  static const QJsonObject draw{{"firing", "CA"},
                                {"target", "BB"},
                                {"range", "medium"},
                                {"factor", "12"}};
  return draw;
}

// The table's key stands in for the one derived from a passphrase: that
// derivation is slow on purpose, is made once before connecting, and is no
// part of any figure here.
QByteArray BenchKey(const QString& table) {
  // The key follows from the table's name alone, so devices made separately for one table agree on
  // it, and MeasureLateJoin can compute it again for the log check without asking a device.
  return QCryptographicHash::hash("bench key " + table.toUtf8(),
                                  QCryptographicHash::Sha256);
}

// Nanoseconds divided by 1e6 keep the fraction: 1,250,000 ns gives 1.25 ms, where
// QElapsedTimer::elapsed() would give a whole 1.
double MillisecondsOf(const QElapsedTimer& clock) {
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

// What every device of the kind shares: the rules, the data files' digests
// and the folder of this run's logs and secrets.
struct DeviceTables {
  // Rules and digests are loaded once here, so making a device doesn't read them again inside a
  // timed run.
  DeviceTables() {
    auto loaded = LoadTableRules(kBroadsideAtTable, VANTOR_DATA_DIR);
    if (loaded) rules = std::move(loaded.value());
    digests =
        DataFileDigests(VANTOR_DATA_DIR, TableDataFiles(kBroadsideAtTable));
  }

  // Replacing the QTemporaryDir deletes the earlier run's directory with its logs and secrets, so
  // the devices of that run must be gone by then. The counter goes up with it: the first run is 1.
  void NewRun() {
    ++run;
    folder = std::make_unique<QTemporaryDir>();
  }
  // Joins the run's number to the table's name: table "a" is "ar1" in the first run and "ar2" in
  // the second.
  QString Name(const QString& table) const {
    return table + QStringLiteral("r") + QString::number(run);
  }

  // Devices are handed a raw pointer to these rules, so this object has to outlive each device
  // made from it.
  std::unique_ptr<TableRules> rules;
  QJsonObject digests;
  int run = 0;
  // Null until the first NewRun(); whoever makes devices must have called that before using the
  // path.
  std::unique_ptr<QTemporaryDir> folder;
};

namespace {

// Builds a device without starting it, so that callers can connect to its signals first. With
// opens true the device opens the sitting itself; with false it joins one that another device has
// announced.
std::unique_ptr<HeadlessTableDevice> MakeDevice(const DeviceTables& shared,
                                                const QUrl& broker,
                                                const QString& table,
                                                const Login& login, bool opens,
                                                const QString& folder) {
  HeadlessSetup setup;
  setup.broker = broker;
  // A client id of its own at every table, so no run takes over another
  // run's session on the broker.
  setup.login = {login.username + QLatin1Char('@') + table, login.username,
                 login.password};
  setup.device.place = {table, QString(), login.username, kBroadsideAtTable};
  setup.device.dataDigests = shared.digests;
  // User and table both go into the file name, so devices can share a folder without sharing a
  // log. MeasureLateJoin builds this same path again to read the log: change the two together.
  setup.device.logPath = folder + QLatin1Char('/') + login.username +
                         QLatin1Char('-') + table + QStringLiteral(".jsonl");
  setup.device.secretsPath = folder + QLatin1Char('/') + login.username +
                             QLatin1Char('-') + table +
                             QStringLiteral(".secrets.json");
  setup.device.rules = shared.rules.get();
  setup.joinAnnounced = !opens;
  setup.tableKey = BenchKey(table);
  return std::make_unique<HeadlessTableDevice>(setup);
}

// Whether device plays with other: each has the other's commitment for
// its next request.
bool Plays(const HeadlessTableDevice& device, const QString& other) {
  // Looks one way only: whether this device's ledger holds other's commitment for this device's
  // own next request. If its last result is number 4, request 5 must be covered. CheckReady()
  // calls it once for each direction. The ready test comes first because the ledger is reached
  // through device().
  if (!device.isReady()) return false;
  const TableLedger& ledger = device.device()->Ledger();
  const QString me = device.device()->Place().player;
  return ledger.Covers(other, me, ledger.LastK(me) + 1);
}

// Two devices at one table, driven by their signals on one event loop. Index 0 or 1 means the same
// player in devices_, logins_, wanted_, busy_ and shuffling_. join() starts the devices one after
// the other, incoming messages drive CheckReady() until both can play, and from then on ask() and
// OnAccepted() take turns: one request per player under way, the next sent when both devices have
// accepted the result.
class DeviceTable : public BenchTable {
 public:
  DeviceTable(const DeviceTables& shared, const QString& name,
              const std::array<Login, 2>& logins)
      : shared_(shared), name_(name), logins_(logins) {}

  void join(const QUrl& broker) override {
    // The first opens the sitting; the second joins it once it is there.
    broker_ = broker;
    devices_[0] = Make(0, true);
    // The second device is made with opens false, so the sitting has to exist before it starts;
    // the first one's ready() tells that.
    connect(devices_[0].get(), &HeadlessTableDevice::ready, this, [this] {
      devices_[1] = Make(1, false);
      devices_[1]->start();
    });
    devices_[0]->start();
  }

  void ask(int asker) override {
    // Counted even while an earlier request is under way. Two quick calls give wanted_ 2 and one
    // request sent; OnAccepted() sends the second when the first is done.
    ++wanted_[asker];
    AskIfFree(asker);
  }

  qint64 messagesReceived() const override { return received_; }

 private:
  std::unique_ptr<HeadlessTableDevice> Make(int d, bool opens) {
    auto device = MakeDevice(shared_, broker_, name_, logins_[d], opens,
                             shared_.folder->path());
    HeadlessTableDevice* raw = device.get();
    // A commitment arrives as an ordinary message, so readiness is looked at again after each one,
    // on either device. The count takes in both devices' messages, those of joining included.
    connect(&raw->session(), &MqttSession::messageReceived, this,
            [this](const QString&, const QByteArray&, bool, bool) {
              ++received_;
              CheckReady();
            });
    // d is the device that reports; stream names the player whose result it is. Each result is
    // therefore reported under the same stream and k by both devices.
    connect(raw, &HeadlessTableDevice::resultAccepted, this,
            [this, d](const QString& stream, qint64 k) {
              OnAccepted(d, stream, k);
            });
    connect(raw, &HeadlessTableDevice::failed, this,
            [this](const QString& reason) { emit failed(reason); });
    connect(raw, &HeadlessTableDevice::refused, this,
            [this](const QString& reason) { emit failed(reason); });
    return device;
  }
  // The first device receives messages before the second exists, hence the null checks. ready_
  // makes the signal go out once, however many messages follow.
  void CheckReady() {
    if (ready_ || !devices_[0] || !devices_[1]) return;
    if (Plays(*devices_[0], logins_[1].username) &&
        Plays(*devices_[1], logins_[0].username)) {
      ready_ = true;
      emit ready();
    }
  }

  // Leaves wanted_ as it is: a request is taken off when its result is accepted, not when it is
  // sent.
  void AskIfFree(int asker) {
    if (wanted_[asker] == 0 || busy_[asker]) return;
    const auto asked = devices_[asker]->ask(Draw());
    if (const QString* refusal = std::get_if<QString>(&asked)) {
      // The refusal is recognised by the end of its text, so rewording it in the device would turn
      // a routine reshuffle into a failed run.
      if (refusal->endsWith(QStringLiteral("waits for Shuffle."))) {
        // A Reshuffle card: the press is a result of the stream too, and
        // the draw asked for follows it.
        if (std::holds_alternative<qint64>(
                devices_[asker]->ask({{"shuffle", true}}))) {
          // The shuffle occupies the player like a draw, but wanted_ stays. If the shuffle becomes
          // result 7, its acceptance leads to the draw as result 8, and answered() comes once,
          // after 8.
          busy_[asker] = true;
          shuffling_[asker] = true;
          return;
        }
      }
      emit failed(*refusal);
      return;
    }
    busy_[asker] = true;
  }

  // Called once by each device for each result. The first report is counted and the call ends; the
  // second completes the result, whichever device it comes from.
  void OnAccepted(int d, const QString& stream, qint64 k) {
    const int asker = stream == logins_[0].username ? 0 : 1;
    const std::pair<QString, qint64> key{stream, k};
    if (++accepted_[key] < 2) return;
    // Erased once complete, so the map holds just the results that one device has accepted and the
    // other has not.
    accepted_.erase(key);
    // Cleared before answered() goes out, so that a slot may call ask() at once. If it does, the
    // request is sent from there and the AskIfFree() below finds the player busy and does nothing.
    busy_[asker] = false;
    (void)d;
    if (shuffling_[asker]) {
      shuffling_[asker] = false;
    } else {
      --wanted_[asker];
      emit answered(asker);
    }
    AskIfFree(asker);
  }

  const DeviceTables& shared_;
  QString name_;
  std::array<Login, 2> logins_;
  QUrl broker_;
  std::array<std::unique_ptr<HeadlessTableDevice>, 2> devices_;
  // Draws asked for and not yet answered, the one under way included.
  std::array<int, 2> wanted_{0, 0};
  std::array<bool, 2> busy_{false, false};
  std::array<bool, 2> shuffling_{false, false};
  std::map<std::pair<QString, qint64>, int> accepted_;
  bool ready_ = false;
  qint64 received_ = 0;
};

// A device on a thread of its own, with its own event loop, as a device on
// a machine of its own: its messages leave when it has them, not in the
// same turn of one loop as another device's. (Two connections' messages
// that reach the broker at the same moment can leave one waiting for the
// broker's next wake, about 100 ms.)
class DeviceElsewhere {
 public:
  // context_ lives on the new thread, so calls invoked on it run there; the device is made, used
  // and destroyed through it.
  DeviceElsewhere() {
    context_.moveToThread(&thread_);
    thread_.start();
  }
  ~DeviceElsewhere() {
    // The device must be destroyed on the thread it lives on, while that thread's event loop still
    // runs. The blocking call makes sure of this before quit(), and wait() is needed because
    // destroying a running QThread aborts the program.
    QMetaObject::invokeMethod(
        &context_, [this] { device_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  // Makes the device on its thread and starts it.
  void Start(const DeviceTables& shared, const QUrl& broker,
             const QString& table, const Login& login, const QString& folder) {
    // Blocking lets the lambda capture the arguments by reference, as they outlive the call.
    // Calling Start() from the device's own thread would deadlock. On return the device is
    // started, but not necessarily ready: poll IsReady().
    QMetaObject::invokeMethod(
        &context_,
        [&, this] {
          device_ = MakeDevice(shared, broker, table, login, true, folder);
          QObject::connect(device_.get(), &HeadlessTableDevice::ready,
                           [this] { ready_ = true; });
          device_->start();
        },
        Qt::BlockingQueuedConnection);
  }
  bool IsReady() const { return ready_; }

 private:
  QThread thread_;
  QObject context_;
  std::unique_ptr<HeadlessTableDevice> device_;
  // Written on the device's thread and read from the measuring one, hence atomic.
  std::atomic<bool> ready_ = false;
};

}  // namespace

DeviceTableKind::DeviceTableKind()
    : tables_(std::make_shared<DeviceTables>()) {}
DeviceTableKind::~DeviceTableKind() = default;

TableKind DeviceTableKind::kind() const {
  // The factory keeps its own share of the tables, so a TableKind stays usable after the
  // DeviceTableKind that made it is gone, as when main's Kinds() calls kind() on a temporary.
  std::shared_ptr<DeviceTables> shared = tables_;
  return {
      QStringLiteral("table devices (headless, every check)"),
      [shared](
          int index, const QString& name,
          const std::array<Login, 2>& logins) -> std::unique_ptr<BenchTable> {
        // Index 0 marks the start of a run, so a run's tables must be made from 0 upwards; any
        // made before it would carry the earlier run's name and folder.
        if (index == 0) shared->NewRun();
        return std::make_unique<DeviceTable>(*shared, shared->Name(name),
                                             logins);
      }};
}

// Times one joiner after another and returns percentiles over all of them. The first round that
// fails ends the measurement with nullopt and its reason in *error.
std::optional<JoinFigures> MeasureJoining(const QUrl& broker, int joins,
                                          QString* error) {
  DeviceTables shared;
  shared.NewRun();
  std::vector<double> toReady;
  std::vector<double> toPlaying;
  for (int i = 0; i < joins; ++i) {
    const QString table = QStringLiteral("join%1").arg(i);
    const std::array<Login, 2> logins = TableLogins(i);
    DeviceElsewhere first;
    first.Start(shared, broker, table, logins[0], shared.folder->path());
    if (!RunUntil([&] { return first.IsReady(); }, kWaitMilliseconds)) {
      *error =
          QStringLiteral("the first device at %1 was not ready").arg(table);
      return std::nullopt;
    }
    auto joiner = MakeDevice(shared, broker, table, logins[1], false,
                             shared.folder->path());
    QElapsedTimer clock;
    double ready = -1;
    double playing = -1;
    // The clock starts at the CONNACK, which leaves the connection's set-up out of both figures.
    // The handlers are in place before start(), so none of the signals can be missed.
    QObject::connect(&joiner->session(), &MqttSession::connected,
                     [&] { clock.start(); });
    QObject::connect(joiner.get(), &HeadlessTableDevice::ready,
                     [&] { ready = MillisecondsOf(clock); });
    // After the device has taken the message in.
    QObject::connect(&joiner->session(), &MqttSession::messageReceived,
                     [&](const QString&, const QByteArray&, bool, bool) {
                       // Takes the first message after which the joiner is covered; -1 means not
                       // yet, and later messages leave the time alone.
                       if (playing < 0 && Plays(*joiner, logins[0].username)) {
                         playing = MillisecondsOf(clock);
                       }
                     });
    joiner->start();
    if (!RunUntil([&] { return playing >= 0; }, kWaitMilliseconds)) {
      *error = QStringLiteral("the joiner at %1 never played").arg(table);
      return std::nullopt;
    }
    // Guards what is being timed: with shorter chains the joining would cost less and the figure
    // would flatter. Chains for 1,024 results pass.
    if (joiner->device()->Ledger().CoveredUntil(logins[0].username,
                                                logins[1].username) < 1000) {
      *error = QStringLiteral("chains shorter than 1,000 results");
      return std::nullopt;
    }
    toReady.push_back(ready);
    toPlaying.push_back(playing);
  }
  return JoinFigures{PercentilesOf(toReady), PercentilesOf(toPlaying), joins};
}

std::optional<LateJoinFigures> MeasureLateJoin(const QUrl& broker, int results,
                                               QString* error) {
  DeviceTables shared;
  shared.NewRun();
  const QString table = QStringLiteral("late");
  const std::array<Login, 2> players = TableLogins(0);
  // A login from the next table's pair, so the late joiner is a third player and not one of the
  // two already seated.
  const Login login = TableLogins(1)[0];
  // The evening so far: two devices taking turns.
  DeviceTable playing2(shared, table, players);
  bool tableReady = false;
  int answered = 0;
  QString failure;
  QObject::connect(&playing2, &BenchTable::ready, [&] { tableReady = true; });
  QObject::connect(&playing2, &BenchTable::answered, [&] { ++answered; });
  QObject::connect(&playing2, &BenchTable::failed,
                   [&](const QString& reason) { failure = reason; });
  playing2.join(broker);
  // A failure ends the wait early as well, so the second test tells it apart from the table being
  // ready. After a timeout failure is empty and the message ends at the colon.
  if (!RunUntil([&] { return tableReady || !failure.isEmpty(); },
                kWaitMilliseconds) ||
      !failure.isEmpty()) {
    *error = QStringLiteral("the table did not start: ") + failure;
    return std::nullopt;
  }
  for (int k = 0; k < results; ++k) {
    playing2.ask(k % 2);
    // One result at a time: for k = 0 the wait ends at the first answer, for k = 1, asked by the
    // other player, at the second.
    if (!RunUntil([&] { return answered > k || !failure.isEmpty(); },
                  kWaitMilliseconds) ||
        !failure.isEmpty()) {
      *error =
          QStringLiteral("result %1 did not come: %2").arg(k + 1).arg(failure);
      return std::nullopt;
    }
  }

  const QDir folder(shared.folder->path());
  auto late = MakeDevice(shared, broker, table, login, false, folder.path());
  QElapsedTimer clock;
  double playing = -1;
  QStringList others;
  QObject::connect(&late->session(), &MqttSession::connected,
                   [&] { clock.start(); });
  QObject::connect(&late->session(), &MqttSession::messageReceived,
                   [&](const QString&, const QByteArray&, bool, bool) {
                     // others stays empty until the device is ready, so no time is taken before it
                     // is known whose commitments to wait for. Then each of them must cover the
                     // late device. The two players in playing2 stay alive through this, since
                     // their answers are what it waits for.
                     if (playing >= 0 || others.isEmpty()) return;
                     for (const QString& other : others) {
                       if (!Plays(*late, other)) return;
                     }
                     playing = MillisecondsOf(clock);
                   });
  QObject::connect(late.get(), &HeadlessTableDevice::ready, [&] {
    const auto& devices = late->device()->Ledger().Devices();
    for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
      // A player who has left sends no more commitments; waiting for one would run into the
      // timeout.
      if (device.key() != login.username && device->plays && !device->left) {
        others << device.key();
      }
    }
  });
  late->start();
  if (!RunUntil([&] { return playing >= 0; }, kWaitMilliseconds)) {
    *error = QStringLiteral("the late joiner at %1 never played").arg(table);
    return std::nullopt;
  }
  LateJoinFigures figures;
  figures.toPlayingMs = playing;
  // Adds up the last number of each stream: streams at 500 and 501 give 1,001. Shuffles are
  // results too, so the sum can exceed the results asked for.
  for (const QString& stream : late->device()->Ledger().Streams()) {
    figures.results += late->device()->Ledger().LastK(stream);
  }
  const QString logPath = folder.filePath(login.username + QLatin1Char('-') +
                                          table + QStringLiteral(".jsonl"));
  // Place and key are taken while the device still exists; the check below needs both after it is
  // gone.
  const MessagePlace place = late->device()->Place();
  const QByteArray key = SittingKey(BenchKey(table), place.sitting);
  // Ends the device before its log is read, so nothing adds to the file while it is timed and
  // measured.
  late.reset();

  // What checking the evening afterwards costs: the log file read, every
  // message checked again, a sentence for each result.
  QElapsedTimer check;
  check.start();
  auto log = ReadTableLog(logPath);
  if (const QString* failure = std::get_if<QString>(&log)) {
    *error = *failure;
    return std::nullopt;
  }
  const auto& messages = std::get<QList<LoggedMessage>>(log);
  const LogCheck checked = CheckTableLog(messages, place, key, *shared.rules);
  figures.checkMs = MillisecondsOf(check);
  figures.messages = messages.size();
  figures.bytes = QFileInfo(logPath).size();
  // A log that does not hold is still a finished measurement, not an error; main prints it and
  // turns it into the exit status.
  figures.holds = checked.Holds();
  return figures;
}

}  // namespace vantor::bench
