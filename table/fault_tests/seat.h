// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A seat at a table on a real broker for the fault tests: a headless
// Broadside device with all it signalled written down, every signal
// counted (a result accepted twice shows as two), and the ways a forger or
// a test pokes at the table from outside: the table's key, the sitting's
// key, and the device's own saved log.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "table/headless/headless_table_device.h"
#include "table/records/gunnery_records.h"
#include "table/table_rules.h"
#include "table/testing/broker.h"

namespace vantor::faults {

using namespace std::chrono_literals;

inline constexpr int kWaitMs = 20'000;
inline const QString kTable = QStringLiteral("Friday");
inline const QString kPassphrase = QStringLiteral("Three ships at dawn");

// The table's key, derived once for the whole run (it is slow on purpose).
const QByteArray& TableKey();
// A program's rules at a table (kBroadsideAtTable, kHelmplotAtTable) from
// the project's data files, and those files' digests.
const TableRules& RulesOf(const QString& program);
QJsonObject DigestsOf(const QString& program);
inline const TableRules& BroadsideRules() { return RulesOf(kBroadsideAtTable); }
inline QJsonObject BroadsideDigests() { return DigestsOf(kBroadsideAtTable); }

// A player's login: name, "<name>-password".
testing::BrokerLogin LoginOf(const QString& player);
testing::BrokerOptions Logins(const QStringList& players, bool acl = true);

// A draw as a player types it.
QJsonObject Draw(int factor = 12);
// A Get Result as a player types it: the Basic rules, sector 5.
QJsonObject BasicResult();

struct SeatOptions {
  // Joins the sitting the table's players announce, else opens one.
  bool joins = true;
  QString password;     // empty: the login's own
  QJsonObject digests;  // empty: the project's data files'
  int attempts = 8;
  QString table;  // empty: kTable
  // An anonymous watcher: no login, plays nothing.
  bool watches = false;
  // The program the device plays: Broadside draws, Helmplot Get Results.
  QString program = QString::fromLatin1(kBroadsideAtTable);
};

// The options as set by change, from the defaults.
template <typename Change>
SeatOptions With(Change change) {
  SeatOptions options;
  change(options);
  return options;
}
// Opens a new sitting.
inline SeatOptions Opening() {
  return With([](SeatOptions& o) { o.joins = false; });
}

class Seat {
 public:
  // broker: a ws:// URL, as a player types it.
  Seat(const QString& player, const QUrl& broker, const QString& folder,
       SeatOptions options = {});

  // Starts and waits (bounded) until ready or failed.
  bool Start();
  // Waits until this device and other have committed to each other's
  // streams, so either may ask with the other answering.
  bool WaitPlaysWith(const Seat& other);
  // Asks for a draw (a Shuffle first if the deck waits for one), or for
  // Helmplot a BasicResult(); the k.
  qint64 Ask(int factor = 12);
  // Waits (bounded) until this seat's device has committed to other's
  // stream and other's commitment for this one is in: other answers then.
  bool WaitCommittedWith(const QString& other);
  // Waits until this seat accepted stream's result k.
  bool WaitAccepted(const QString& stream, qint64 k);

  HeadlessTableDevice& Device() { return *device_; }
  const TableLedger& Ledger() const { return device_->device()->Ledger(); }
  QString Player() const { return player_; }
  QString LogPath() const;
  QString SecretsPath() const;
  // The sitting's key, once ready: what a player who knows the passphrase
  // forges with.
  QByteArray SittingKeyNow() const;

  // Every accepted (stream, k), counted.
  std::map<std::pair<QString, qint64>, int> accepted;
  std::map<std::pair<QString, qint64>, QJsonObject> records;
  std::map<std::pair<QString, qint64>, QStringList> voids;
  QStringList refusals;
  QString failure;
  std::map<QString, QStringList> differing;

 private:
  QString player_;
  QString folder_;
  QString program_;
  std::unique_ptr<HeadlessTableDevice> device_;
};

}  // namespace vantor::faults
