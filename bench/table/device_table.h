// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The table itself as a kind of table for the benchmark driver: two
// headless Broadside devices (HeadlessTableDevice) with their commitments,
// hash chains, authentication, logs saved before publishing and every
// check, where the floor has bare clients. A result is had when both
// devices have accepted it.
//
// And what only the table has: joining, from the session's CONNACK to the
// device ready for its first result with the other device answering
// (chains for 1,024 results per stream), and a late joiner's log of many
// results read and checked.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "bench/table/table_bench.h"

namespace vantor::bench {

struct DeviceTables;

// Every run of the kind (each time table 0 is made) is a new evening: new
// table names, new log and secrets folder, so no run finds another's
// sitting on the broker.
class DeviceTableKind {
 public:
  DeviceTableKind();
  ~DeviceTableKind();
  TableKind kind() const;

 private:
  std::shared_ptr<DeviceTables> tables_;
};

struct JoinFigures {
  Percentiles toReady;    // CONNACK to ready() (the broker's log in)
  Percentiles toPlaying;  // CONNACK to the other's commitment in
  int joins = 0;
};

// A second device joins a table where one sits already (on a thread of
// its own, as on another machine), joins times, each at a table of its
// own.
std::optional<JoinFigures> MeasureJoining(const QUrl& broker, int joins,
                                          QString* error);

struct LateJoinFigures {
  double toPlayingMs = 0;  // CONNACK to playing, past the table's log
  qint64 results = 0;      // in the late joiner's log
  qint64 messages = 0;
  qint64 bytes = 0;    // of the log file
  double checkMs = 0;  // reading and checking that log
  bool holds = false;
};

// Two devices play results at a table; then a third joins, finds the
// table's log on the broker and plays; then its log is checked as the
// checking command does.
std::optional<LateJoinFigures> MeasureLateJoin(const QUrl& broker, int results,
                                               QString* error);

}  // namespace vantor::bench
