// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/plugin/table_seat_plugin.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <chrono>

#include "table/headless/headless_table_device.h"
#include "table/plugin/page_origin.h"
#include "table/rules/program_rules.h"
#include "table/table_files.h"
#include "table/table_names.h"
#include "table/transport/broker_url.h"

namespace vantor {
namespace {

// How long a goodbye that waits for the log to be kept may take: 5 s.
constexpr std::chrono::milliseconds kGoodbyePoll{50};
constexpr int kGoodbyeTries = 100;

// A name as a part of a file name: letters, digits and a few marks stay;
// anything a file system might refuse is percent-encoded.
QString FilePart(const QString& name) {
  // The space is exempted from encoding; a slash is not, so "a/b c" becomes "a%2Fb c". The result
  // is plain ASCII, which fromLatin1 keeps as it is.
  return QString::fromLatin1(QUrl::toPercentEncoding(name, " "));
}

// The sitting a log left by an earlier start holds, or "".
QString SittingOfLog(const QString& path) {
  // No log means no sitting to resume; a log that cannot be read as a list of messages is answered
  // the same way below.
  if (!QFile::exists(path)) return {};
  const auto log = ReadTableLog(path);
  const auto* messages = std::get_if<QList<LoggedMessage>>(&log);
  if (!messages) return {};
  for (const LoggedMessage& message : *messages) {
    const QStringList levels = message.topic.split(u'/');
    // The sitting is the fourth level, taken from the first topic with at least five: "a/b/c/d/e"
    // gives "d", while "a/b/c/d" is passed over.
    if (levels.size() > 4) return levels[3];
  }
  return {};
}

// Flattens a ledger result into the row shown to the player. Complete and published results both
// become kChecked and carry the record; void and refused ones carry a reason instead.
TableResultRow RowOf(const TableResult& result) {
  TableResultRow row;
  row.player = result.stream;
  row.k = result.k;
  row.inputs = result.inputs;
  row.alone = !result.Checked();
  switch (result.state) {
    case TableResult::State::kWaiting:
      row.check = TableResultRow::Check::kWaiting;
      break;
    case TableResult::State::kComplete:
    case TableResult::State::kPublished:
      row.check = TableResultRow::Check::kChecked;
      row.record = result.record;
      break;
    case TableResult::State::kVoid:
      row.check = TableResultRow::Check::kVoid;
      row.reason = result.withheld.join(QStringLiteral(", "));
      break;
    case TableResult::State::kRefused:
      row.check = TableResultRow::Check::kRefused;
      row.reason = result.refusal;
      break;
  }
  return row;
}

// One player's or watcher's place at a table. Join builds the device and wires its signals to
// events_; until then, and after Leave, device_ is null and the other calls answer as not seated.
// Changes reach the events through TellChanges, run after each ask, give-up and incoming message,
// while the const methods read the device's ledger afresh.
class HeadlessSeat final : public TableSeat {
 public:
  // The joining is copied, but the events are held by reference and must outlive the seat.
  HeadlessSeat(const TableJoining& joining, TableSeatEvents& events)
      : joining_(joining), events_(events) {}

  ~HeadlessSeat() override {
    // Stopping is not leaving: what waits stays in the log for the next
    // start.
    if (device_) Stop();
  }

  // Each failure before the device is made reports SeatFailed and returns with device_ still null,
  // so a failed seat can be asked or left without harm to the calls that test for it.
  void Join() override {
    auto rules = LoadTableRules(joining_.program, joining_.dataFolder);
    if (!rules) {
      events_.SeatFailed(QString::fromStdString(rules.error()));
      return;
    }
    rules_ = std::move(rules).value();
    if (!QDir().mkpath(joining_.tableFolder)) {
      events_.SeatFailed(QStringLiteral("The folder %1 cannot be made.")
                             .arg(joining_.tableFolder));
      return;
    }
    HeadlessSetup setup;
    // Taken unchecked: the address must already have passed RefuseJoining, which turns away one
    // that ReadBrokerUrl cannot read.
    setup.broker = ReadBrokerUrl(joining_.broker).value();
    // An empty player is a watcher, who connects without a user name or password.
    if (!joining_.player.isEmpty()) {
      setup.login.username = joining_.player;
      setup.login.password = joining_.password;
    }
    // One client id per device and program, so two programs of one player
    // keep sessions of their own at the broker.
    setup.login.client_id =
        QStringLiteral("%1-%2-%3")
            .arg(joining_.player.isEmpty() ? QStringLiteral("watcher")
                                           : joining_.player,
                 joining_.program,
                 QUuid::createUuid().toString(QUuid::Id128).left(8));
    // The three names go into one arg call on purpose. FilePart can yield text such as "%2F", and
    // chained calls would take its "%2" for a place to fill.
    const QString base = QDir(joining_.tableFolder)
                             .filePath(QStringLiteral("%1 %2 %3")
                                           .arg(FilePart(joining_.table),
                                                FilePart(joining_.player),
                                                joining_.program));
    logPath_ = base + QStringLiteral(".jsonl");
    // The old log is read before the device is made, so that a restart enters the sitting it was
    // in; with no log the sitting is empty.
    setup.device.place = {joining_.table, SittingOfLog(logPath_),
                          joining_.player, joining_.program};
    setup.device.plays = joining_.plays;
    setup.device.dataDigests = DataFileDigests(
        joining_.dataFolder, TableDataFiles(joining_.program));
    setup.device.logPath = logPath_;
    setup.device.secretsPath = base + QStringLiteral(".secrets.json");
    // The device gets a bare pointer; rules_ keeps the ownership.
    setup.device.rules = rules_.get();
    setup.passphrase = joining_.passphrase;
    setup.afterSaved = joining_.afterSaved;
    device_ = std::make_unique<HeadlessTableDevice>(setup);
    // Wired before start, so that no signal sent while starting is missed.
    Connect();
    device_->start();
  }

  std::variant<qint64, QString> Ask(const QJsonObject& inputs) override {
    if (!device_) return QStringLiteral("Not at the table yet.");
    auto asked = device_->ask(inputs);
    // Asking may itself change a result's state, which is told now rather than at the next
    // message.
    TellChanges();
    return asked;
  }

  std::optional<qint64> GiveUp() override {
    if (!device_) return std::nullopt;
    auto k = device_->giveUp();
    TellChanges();
    return k;
  }

  // Says goodbye, closes the connection and sets the log aside. Both endings leave device_ null,
  // so the seat counts as no longer joined.
  void Leave() override {
    if (!device_) return;
    // Read first, because the device may be gone by the time the log is renamed.
    const QString sitting = device_->sitting();
    device_->leave();
    // The goodbye goes out before the connection closes: bounded, since a
    // broker that is gone takes nothing.
    const QDeadlineTimer deadline(1000);
    // Runs the event loop by hand so that the session can send while this call blocks. The
    // handlers set up in Connect can run in here too. A device that is saving ends the wait at
    // once, as its goodbye is left to SendGoodbyeLater.
    while (!device_->isSaving() && device_->session().pendingCount() > 0 &&
           device_->session().isConnected() && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (device_->isSaving()) {
      SendGoodbyeLater();
    } else {
      Stop();
      device_.reset();
    }
    if (!sitting.isEmpty() && QFile::exists(logPath_)) {
      QString kept = logPath_;
      // Six is the length of ".jsonl", which Join appends: "club ann prog.jsonl" with sitting "s1"
      // becomes "club ann prog s1.jsonl". Change the two together.
      kept.insert(kept.size() - 6, u' ' + sitting);
      // QFile::rename does not overwrite, so an earlier copy of the same name has to go first.
      QFile::remove(kept);
      QFile::rename(logPath_, kept);
    }
  }

  // The gate for every read of device_->device() in this class: a device that exists but is not
  // ready counts as not joined.
  bool IsJoined() const override { return device_ && device_->isReady(); }

  QString Fingerprint() const override {
    return IsJoined() ? device_->device()->Fingerprint() : QString();
  }

  QStringList Players() const override {
    QStringList players;
    if (!IsJoined()) return players;
    const auto& devices = device_->device()->Ledger().Devices();
    for (auto it = devices.begin(); it != devices.end(); ++it) {
      // Those who left and those who only watch are skipped.
      if (!it->left && it->plays) players << it.key();
    }
    return players;
  }

  std::optional<qint64> WaitingK() const override {
    return IsJoined() ? device_->device()->WaitingK() : std::nullopt;
  }

  QStringList WaitingFor() const override {
    return IsJoined() ? device_->device()->WaitingFor() : QStringList();
  }

  QList<TableResultRow> Results() const override {
    QList<TableResultRow> rows;
    if (!IsJoined()) return rows;
    const TableLedger& ledger = device_->device()->Ledger();
    for (const QString& stream : ledger.Streams()) {
      // The stream names come from the ledger itself, hence the dereference without a test.
      for (const auto& [k, result] : *ledger.Stream(stream)) {
        rows.append(RowOf(result));
      }
    }
    return rows;
  }

  QString LogPath() const override { return logPath_; }

 private:
  // The lambdas capture this seat but use the device as context, so they end with the device.
  // Where the device outlives the seat's hold on it, SendGoodbyeLater cuts them.
  void Connect() {
    HeadlessTableDevice* device = device_.get();
    QObject::connect(device, &HeadlessTableDevice::ready, device,
                     [this](const QString& fingerprint) {
                       // Results already known are told before the seat is announced as joined.
                       TellChanges();
                       events_.SeatJoined(fingerprint, Players());
                     });
    QObject::connect(device, &HeadlessTableDevice::refused, device,
                     [this](const QString& reason) {
                       events_.SeatProblem(reason);
                     });
    QObject::connect(device, &HeadlessTableDevice::dataFilesDiffer, device,
                     [this](const QString& player, const QStringList& files) {
                       events_.DataFilesDiffer(player, files);
                     });
    const auto players = [this] { events_.PlayersChanged(Players()); };
    QObject::connect(device, &HeadlessTableDevice::playerJoined, device,
                     players);
    QObject::connect(device, &HeadlessTableDevice::playerLeft, device,
                     players);
    QObject::connect(device, &HeadlessTableDevice::failed, device,
                     [this](const QString& reason) {
                       // The seat ends here: its session's closing is no
                       // lost broker.
                       stopped_ = true;
                       events_.SeatFailed(reason);
                     });
    MqttSession& session = device->session();
    QObject::connect(&session, &MqttSession::disconnected, device,
                     [this](const QString&) {
                       if (stopped_) return;
                       events_.SeatProblem(QStringLiteral(
                           "Lost the table's broker; trying again…"));
                     });
    // Runs on every connection, the first included, not just after a loss.
    QObject::connect(&session, &MqttSession::connected, device,
                     [this](bool) { events_.SeatProblemOver(); });
    // After the device has taken the message in (connected before this).
    QObject::connect(&session, &MqttSession::messageReceived, device,
                     [this](const QString&, const QByteArray&, bool,
                            bool) {
                       TellChanges();
                     });
  }

  // The goodbye waits for the platform to keep the log (a browser's
  // storage, which answers only from the event loop): the device, which
  // takes in nothing more and tells this seat nothing, sends it then and
  // closes once the broker has it, or after a few seconds.
  void SendGoodbyeLater() {
    stopped_ = true;
    // From here the device belongs to nobody but the timer below, which deletes it.
    HeadlessTableDevice* leaving = device_.release();
    // The first call cuts the device's own signals, whose handlers use this seat; the second cuts
    // the session's signals to the device, both this seat's handlers and the device's own.
    QObject::disconnect(leaving, nullptr, nullptr, nullptr);
    QObject::disconnect(&leaving->session(), nullptr, leaving, nullptr);
    auto* poll = new QTimer(leaving);
    // Captures the device and a counter but not the seat, which may be destroyed before the last
    // tick.
    QObject::connect(poll, &QTimer::timeout, leaving,
                     [leaving, tries = 0]() mutable {
                       // The counter comes last in the condition, so it advances only on ticks
                       // that would still wait; the 100th gives up, 100 * 50 ms = 5 s after the
                       // start.
                       if ((leaving->isSaving() ||
                            (leaving->session().pendingCount() > 0 &&
                             leaving->session().isConnected())) &&
                           ++tries < kGoodbyeTries) {
                         return;
                       }
                       leaving->stop();
                       // Not a plain delete: the timer is the device's child and is still running
                       // this handler.
                       leaving->deleteLater();
                     });
    poll->start(kGoodbyePoll);
  }

  // Closes the connection on purpose: nothing to tell the player of it.
  void Stop() {
    // Set before stopping, so that a disconnected signal from the closing is not reported as a
    // lost broker.
    stopped_ = true;
    device_->stop();
  }

  // Tells each result whose state changed since last told.
  void TellChanges() {
    if (!IsJoined()) return;
    const TableLedger& ledger = device_->device()->Ledger();
    for (const QString& stream : ledger.Streams()) {
      for (const auto& [k, result] : *ledger.Stream(stream)) {
        // Keyed by stream as well as k, since two streams can use the same k.
        const auto key = qMakePair(stream, k);
        const auto told = told_.constFind(key);
        // Only the state is compared. A result going from kWaiting to kComplete to kPublished is
        // told three times, though the last two rows both read kChecked.
        if (told != told_.constEnd() && *told == result.state) continue;
        // Noted before the event goes out, so a handler that calls back into Ask does not get the
        // same change twice.
        told_.insert(key, result.state);
        events_.ResultChanged(RowOf(result));
      }
    }
  }

  TableJoining joining_;
  TableSeatEvents& events_;
  // Declared before device_ so that, members being destroyed in reverse order, a device still held
  // here goes before the rules it points to.
  std::unique_ptr<TableRules> rules_;
  std::unique_ptr<HeadlessTableDevice> device_;
  QString logPath_;
  // Nothing sets this back to false.
  bool stopped_ = false;
  QMap<QPair<QString, qint64>, TableResult::State> told_;
};

}  // namespace

// Returns the first reason against joining, or nullopt if there is none. Join relies on the
// address check made here.
std::optional<QString> TableSeatPlugin::RefuseJoining(
    const TableJoining& joining) const {
  const Result<QUrl> url = ReadBrokerUrl(joining.broker);
  if (!url) return QString::fromStdString(url.error());
  // The browser would refuse the connection outright, with nothing said.
  if (ServedOverHttps()) {
    if (auto refusal = SecurePageRefusal(url.value())) return refusal;
  }
  if (auto refusal = NameRefusal(joining.table, QStringLiteral("A table's name"))) {
    return refusal;
  }
  // A missing name is refused for a player but accepted for a watcher, and then there is no name
  // to check.
  if (joining.player.isEmpty()) {
    if (joining.plays) return QStringLiteral("A player at a table needs a name.");
    return std::nullopt;
  }
  return NameRefusal(joining.player, QStringLiteral("A player's name"));
}

// Nothing is loaded or connected until Join is called on the seat.
std::unique_ptr<TableSeat> TableSeatPlugin::OpenSeat(
    const TableJoining& joining, TableSeatEvents& events) {
  return std::make_unique<HeadlessSeat>(joining, events);
}

}  // namespace vantor
