// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The shared table's benchmark driver, for any kind of table.
//
// A kind of table is two devices that join a broker and, when one asks for
// a result, exchange what it takes for both to have it. The driver measures
// the same things for every kind, on the same broker, so each kind's
// figures can be set beside the floor's: bare MQTT clients (MakeBareTable)
// sending the request to the other device and its answer back, two broker
// hops, with nothing of the table's checks.
//
//   latency  one table, one result at a time: from asking to having the
//            result on both devices, median and 99th percentile;
//   save     the broker saving its database once, as its autosave does:
//            how long it takes at the size it has reached, and how long a
//            message waits meanwhile;
//   scale    many tables, every device asking once a second (at a phase of
//            its own), for some seconds: the 99th percentile and the
//            messages the broker delivered per second; with saturate,
//            every device asks again as soon as it has its result, which
//            gives the most messages per second the broker gets through.
//
// Everything runs on the calling thread's event loop, each wait bounded.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantor::testing {
class Broker;
}

namespace vantor::bench {

struct Login {
  QString username;
  QString password;
};

// What the driver asks of one table of two devices (0 and 1).
class BenchTable : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Connects both devices to the broker; ready() once both can play.
  virtual void join(const QUrl& broker) = 0;
  // Device asker asks for one result; answered(asker) once both devices
  // have it. Results asked by one device are answered in their order.
  virtual void ask(int asker) = 0;
  // Messages the broker has delivered to the table's devices so far.
  virtual qint64 messagesReceived() const = 0;

 signals:
  void ready();
  void answered(int asker);
  void failed(const QString& reason);
};

// Makes table `index` of a run: its name (a topic level) and the logins of
// its two devices, which the broker has in its password file.
using TableMaker = std::function<std::unique_ptr<BenchTable>(
    int index, const QString& name, const std::array<Login, 2>& logins)>;

struct TableKind {
  QString name;
  TableMaker make;
};

QString TableName(int index);
std::array<Login, 2> TableLogins(int index);
// The logins of tables 0..count-1, for the broker's password file.
std::vector<Login> AllLogins(int tables);

// The floor: two bare MQTT sessions. The asker publishes a request under
// its own name, the other device answers under its own; each subscribes to
// the whole table, as a table's devices do.
std::unique_ptr<BenchTable> MakeBareTable(int index, const QString& name,
                                          const std::array<Login, 2>& logins);

struct Percentiles {
  double median_ms = 0;
  double p99_ms = 0;
  double worst_ms = 0;
};

// Runs the event loop, waiting for events as a program's loop does, until
// done() or the deadline; whether done.
bool RunUntil(const std::function<bool()>& done, int milliseconds);
// The median, the 99th percentile (nearest rank) and the largest of
// values, in ms.
Percentiles PercentilesOf(std::vector<double> values);

struct LatencyFigures {
  Percentiles latency;
  int results = 0;
};

struct ScaleFigures {
  Percentiles latency;
  double messages_per_second = 0;
  qint64 results = 0;
  // Results asked for and not had on both devices by the end.
  qint64 missing = 0;
};

struct ScaleRun {
  int tables = 500;
  int seconds = 60;
  bool saturate = false;
};

// One save of the broker's whole database, which it makes in its one
// thread while every table waits.
struct SaveFigures {
  // From asking for it (SIGUSR1) to the new persistence file in place.
  double saveMs = 0;
  // The longest a message sent to the broker meanwhile (one every 2 ms)
  // took to come back: what a table waits for.
  double longestWaitMs = 0;
  // The persistence file's size.
  qint64 bytes = 0;
};

// Each returns nothing and sets error when the run could not be made.
std::optional<SaveFigures> MeasureSave(testing::Broker& broker,
                                       const Login& login, QString* error);
std::optional<LatencyFigures> MeasureLatency(const TableKind& kind,
                                             const QUrl& broker, int results,
                                             QString* error);
std::optional<ScaleFigures> MeasureScale(const TableKind& kind,
                                         const QUrl& broker,
                                         const ScaleRun& run, QString* error);

}  // namespace vantor::bench
