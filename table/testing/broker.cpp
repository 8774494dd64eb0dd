// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/testing/broker.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace vantor::testing {
namespace {

// Runs a real mosquitto on loopback ports for tests, under the shipped configuration and access
// list. The first start() picks two ports, writes the adapted configuration, access list and
// hashed logins into a temporary folder, launches the process and waits until both ports accept.
// Later starts use the same folder and ports, so clients can come back to the same addresses.
// Stopping, pausing and asking for a save go to that process as signals, and are skipped when it
// is not running. A setup step that fails leaves its reason in error_.
const QString kShippedConfig =
    QStringLiteral(VANTOR_MOSQUITTO_CONFIG_DIR "/vantor-table.conf");
const QString kShippedAcl =
    QStringLiteral(VANTOR_MOSQUITTO_CONFIG_DIR "/vantor-table.acl");

constexpr int kStartMilliseconds = 10'000;
// Also the longest that save() waits for the new file.
constexpr int kStopMilliseconds = 10'000;
constexpr int kClientMilliseconds = 10'000;

quint16 FreeLoopbackPort() {
  QTcpServer server;
  // Port 0 has the system choose a free one. The server closes on return, which leaves the port
  // for mosquitto to take.
  if (!server.listen(QHostAddress::LocalHost, 0)) return 0;
  return server.serverPort();
}

bool RunBounded(const QString& program, const QStringList& arguments,
                QString* output) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(kClientMilliseconds)) {
    // The killed process is waited for, so that QProcess is not destroyed while it still runs.
    process.kill();
    process.waitForFinished(kClientMilliseconds);
    if (output) *output = program + QStringLiteral(" did not end");
    return false;
  }
  if (output) *output = QString::fromLocal8Bit(process.readAll());
  return process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

// The file's inode and change time (0, 0 if there is none): mosquitto
// writes a new file beside the old and renames it over it.
std::pair<quint64, qint64> FileIdentity(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {0, 0};
  // In nanoseconds, so that two saves within one second can be told apart: 2 s and 5 ns become
  // 2'000'000'005.
  return {static_cast<quint64>(status.st_ino),
          static_cast<qint64>(status.st_ctim.tv_sec) * 1'000'000'000 +
              status.st_ctim.tv_nsec};
}

}  // namespace

bool LoopbackAccepts(quint16 port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  const bool connected = socket.waitForConnected(200);
  socket.abort();
  return connected;
}

Broker::Broker(BrokerOptions options) : options_(std::move(options)) {}

Broker::~Broker() {
  // kill() waits for the process to end, so it is gone before the members it works with are
  // destroyed.
  if (isRunning()) {
    resume();
    kill();
  }
}

QUrl Broker::webSocketUrl() const {
  return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(webSocketPort_));
}

QString Broker::folder() const { return folder_.path(); }

QString Broker::configPath() const {
  return folder_.filePath(QStringLiteral("mosquitto.conf"));
}

QString Broker::log() const {
  QFile file(folder_.filePath(QStringLiteral("mosquitto.log")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

bool Broker::writeConfiguration() {
  if (!folder_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  mqttPort_ = FreeLoopbackPort();
  webSocketPort_ = FreeLoopbackPort();
  // The first probe has closed its port before the second one runs, so the system may hand out the
  // same port twice.
  if (mqttPort_ == 0 || webSocketPort_ == 0 || mqttPort_ == webSocketPort_) {
    error_ = QStringLiteral("no free loopback ports");
    return false;
  }

  QFile shipped(kShippedConfig);
  if (!shipped.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error_ = QStringLiteral("cannot read ") + kShippedConfig;
    return false;
  }
  const QStringList lines = QString::fromUtf8(shipped.readAll()).split('\n');

  // What Debian's own mosquitto.conf says before it includes conf.d/, with
  // this folder's paths; and every packet in the log, for the tests to read.
  QStringList out{
      QStringLiteral("persistence_location %1/").arg(folder()),
      QStringLiteral("log_dest file %1/mosquitto.log").arg(folder()),
  };
  if (options_.packetLog) out << QStringLiteral("log_type all");
  // Run as root, mosquitto would become the user mosquitto, who cannot
  // write this folder.
  if (::geteuid() == 0) out << QStringLiteral("user root");

  const QString passwords = folder_.filePath(QStringLiteral("passwords"));
  const QString acl = folder_.filePath(QStringLiteral("acl"));
  static const QRegularExpression kDirective(QStringLiteral(R"(^(\S+)\s*(.*)$)"));
  int listeners = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    const QRegularExpressionMatch match = kDirective.match(line);
    // Comments and blank lines get an empty name, which matches no directive below, so they are
    // copied as they stand.
    const QString name = match.hasMatch() && !line.startsWith('#')
                             ? match.captured(1)
                             : QString();
    if (name == QLatin1String("listener")) {
      // A listener's protocol is the next protocol line.
      bool websockets = false;
      // The search ends at the next listener, so one without a protocol line of its own counts as
      // plain MQTT and does not borrow its neighbour's.
      for (int j = i + 1; j < lines.size(); ++j) {
        const QString next = lines[j].trimmed();
        if (next.startsWith(QLatin1String("listener"))) break;
        if (next.startsWith(QLatin1String("protocol"))) {
          websockets = next.endsWith(QLatin1String("websockets"));
          break;
        }
      }
      const QStringList fields = match.captured(2).split(' ', Qt::SkipEmptyParts);
      QString line_out = QStringLiteral("listener %1")
                             .arg(websockets ? webSocketPort_ : mqttPort_);
      if (fields.size() > 1) line_out += ' ' + fields[1];
      out << line_out;
      ++listeners;
    } else if (name == QLatin1String("password_file")) {
      out << QStringLiteral("password_file ") + passwords;
    } else if (name == QLatin1String("acl_file")) {
      // Without options_.acl the line is dropped, and the file is not copied below either.
      if (options_.acl) out << QStringLiteral("acl_file ") + acl;
    } else if (name == QLatin1String("persistence_location") ||
               name == QLatin1String("log_dest") ||
               name == QLatin1String("include_dir")) {
      // Refused and not overridden: a shipped file that sets these would clash with the Debian
      // configuration that includes it, and the tests should show that.
      error_ = QStringLiteral("the shipped configuration names %1, which "
                              "Debian's own configuration sets")
                   .arg(name);
      return false;
    } else {
      out << lines[i];
    }
  }
  // start() waits for both ports, so with a single listener it would wait for one of them in vain.
  if (listeners != 2) {
    error_ = QStringLiteral("the shipped configuration has %1 listeners, not 2")
                 .arg(listeners);
    return false;
  }

  QFile config(configPath());
  if (!config.open(QIODevice::WriteOnly | QIODevice::Text) ||
      config.write(out.join('\n').toUtf8() + '\n') < 0) {
    error_ = QStringLiteral("cannot write ") + configPath();
    return false;
  }
  config.close();
  if (options_.acl && !QFile::copy(kShippedAcl, acl)) {
    error_ = QStringLiteral("cannot copy ") + kShippedAcl;
    return false;
  }
  // The logins in plain text, which mosquitto_passwd -U hashes in place:
  // one run for any number of them. (An empty file lets no login in.)
  QFile file(passwords);
  if (!file.open(QIODevice::WriteOnly)) {
    error_ = QStringLiteral("cannot write ") + passwords;
    return false;
  }
  for (const BrokerLogin& login : options_.logins) {
    file.write((login.username + ':' + login.password + '\n').toUtf8());
  }
  // Closing writes out what is still buffered, so mosquitto_passwd finds all the logins in the
  // file.
  file.close();
  QString output;
  if (!options_.logins.isEmpty() &&
      !RunBounded(QStringLiteral("mosquitto_passwd"),
                  {QStringLiteral("-U"), passwords}, &output)) {
    error_ = QStringLiteral("mosquitto_passwd failed: ") + output;
    return false;
  }
  // Set only after every step has worked; from then on start() keeps these ports, files and
  // logins.
  configured_ = true;
  return true;
}

bool Broker::start() {
  if (isRunning()) return true;
  if (!configured_ && !writeConfiguration()) return false;
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->start(QStringLiteral("mosquitto"),
                  {QStringLiteral("-c"), configPath()});
  if (!process_->waitForStarted(kStartMilliseconds)) {
    error_ = QStringLiteral("mosquitto did not start: ") +
             process_->errorString();
    return false;
  }
  const QDeadlineTimer deadline(kStartMilliseconds);
  while (!deadline.hasExpired()) {
    if (process_->state() != QProcess::Running) {
      error_ = QStringLiteral("mosquitto ended: ") +
               QString::fromLocal8Bit(process_->readAll()) + log();
      return false;
    }
    // A started process is not yet a listening one, so a connection to each port is the sign that
    // clients can come in.
    if (LoopbackAccepts(mqttPort_) && LoopbackAccepts(webSocketPort_)) return true;
    QThread::msleep(20);
  }
  error_ = QStringLiteral("mosquitto did not listen within %1 ms")
               .arg(kStartMilliseconds);
  // A start that fails this way leaves no broker running behind it.
  kill();
  return false;
}

void Broker::stop() {
  if (!isRunning()) return;
  process_->terminate();
  // A paused broker handles the signal once it runs again.
  resume();
  // Ending on SIGTERM lets mosquitto shut down in order; it is killed only if that takes too long.
  if (!process_->waitForFinished(kStopMilliseconds)) kill();
}

void Broker::kill() {
  if (!isRunning()) return;
  // A killed broker gets no chance to write its persistence file, so what lies there is from its
  // last save.
  process_->kill();
  process_->waitForFinished(kStopMilliseconds);
}

QString Broker::persistencePath() const {
  return folder_.filePath(QStringLiteral("mosquitto.db"));
}

bool Broker::requestSave() {
  if (!isRunning()) return false;
  // Taken before the signal: a save that finished before the look at the old file would otherwise
  // pass for no save at all.
  savedBefore_ = FileIdentity(persistencePath());
  // SIGUSR1 asks mosquitto to write its persistence file now. The result only says that the signal
  // was sent; saved() tells when the file is there.
  return ::kill(static_cast<pid_t>(pid()), SIGUSR1) == 0;
}

bool Broker::saved() const {
  const auto now = FileIdentity(persistencePath());
  // An inode of 0 means there is no file yet. After {0, 0}, the first file counts as a save; later
  // ones count by a new inode or change time, since a file system may use an inode number again.
  return now.first != 0 && now != savedBefore_;
}

bool Broker::save() {
  if (!requestSave()) return false;
  const QDeadlineTimer deadline(kStopMilliseconds);
  while (!saved()) {
    if (deadline.hasExpired() || !isRunning()) return false;
    QThread::msleep(1);
  }
  return true;
}

void Broker::pause() {
  // The leading :: picks the system call over the member kill(). A stopped process keeps its
  // connections open but answers nothing, which looks to clients like a broker that hangs.
  if (isRunning()) ::kill(static_cast<pid_t>(pid()), SIGSTOP);
}

void Broker::resume() {
  // SIGCONT does nothing to a broker that is not paused, so stop() can call this without asking.
  if (isRunning()) ::kill(static_cast<pid_t>(pid()), SIGCONT);
}

bool Broker::isRunning() const {
  return process_ && process_->state() == QProcess::Running;
}

qint64 Broker::pid() const { return process_ ? process_->processId() : 0; }

// Runs mosquitto_pub against the plain MQTT port with the caller's arguments after the address,
// and gives its exit code, or -1 if it crashed or did not finish in time. Its output goes to the
// test's own.
int Broker::mosquittoPub(const QStringList& arguments) const {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QStringLiteral("mosquitto_pub"),
                QStringList{QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                            QStringLiteral("-p"), QString::number(mqttPort_)} +
                    arguments);
  if (!process.waitForFinished(kClientMilliseconds)) {
    process.kill();
    process.waitForFinished(kClientMilliseconds);
    return -1;
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace vantor::testing
