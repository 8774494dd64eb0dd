// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/fault_tests/seat.h"

#include <QTest>
#include <map>

#include "table/rules/program_rules.h"
#include "table/transport/table_key.h"

namespace vantor::faults {

const QByteArray& TableKey() {
  static const QByteArray key = DeriveTableKey(kPassphrase, kTable, {});
  return key;
}

const TableRules& RulesOf(const QString& program) {
  // Loaded once a program for the whole run.
  static std::map<QString, std::unique_ptr<TableRules>> loaded;
  std::unique_ptr<TableRules>& rules = loaded[program];
  if (!rules) {
    auto read = LoadTableRules(program, VANTOR_DATA_DIR);
    if (read) rules = std::move(read.value());
  }
  return *rules;
}

QJsonObject DigestsOf(const QString& program) {
  return DataFileDigests(VANTOR_DATA_DIR, TableDataFiles(program));
}

testing::BrokerLogin LoginOf(const QString& player) {
  return {player, player + QStringLiteral("-password")};
}

testing::BrokerOptions Logins(const QStringList& players, bool acl) {
  testing::BrokerOptions options;
  for (const QString& player : players) options.logins << LoginOf(player);
  options.acl = acl;
  return options;
}

QJsonObject BasicResult() {
  return {{"rules", "basic"},          {"ship_size", "light"},
          {"mission", "bombardment"},  {"sector", "5"},
          {"zone", ""},                {"japanese_ships", ""},
          {"reference_distance", ""},  {"edge_distance", ""},
          {"us_ships", ""}};
}

QJsonObject Draw(int factor) {
  return {{"firing", "CA"},
          {"target", "BB"},
          {"range", "medium"},
          {"factor", QString::number(factor)}};
}

Seat::Seat(const QString& player, const QUrl& broker, const QString& folder,
           SeatOptions options)
    : player_(player), folder_(folder), program_(options.program) {
  HeadlessSetup setup;
  setup.broker = broker;
  const testing::BrokerLogin login = LoginOf(player);
  setup.login = {
      player + u'-' + program_, login.username,
      options.password.isEmpty() ? login.password : options.password};
  if (options.watches)
    setup.login = {player + QStringLiteral("-watching"), {}, {}};
  setup.device.plays = !options.watches;
  setup.timing.keep_alive = 2s;
  setup.timing.connect_timeout = 2s;
  setup.timing.reconnect_delay = 100ms;
  setup.timing.reconnect_delay_max = 400ms;
  setup.timing.attempts = options.attempts;
  setup.device.place = {options.table.isEmpty() ? kTable : options.table,
                        QString(), player, program_};
  setup.device.dataDigests =
      options.digests.isEmpty() ? DigestsOf(program_) : options.digests;
  setup.device.logPath = LogPath();
  setup.device.secretsPath = SecretsPath();
  setup.device.rules = &RulesOf(program_);
  setup.joinAnnounced = options.joins;
  setup.tableKey = TableKey();
  device_ = std::make_unique<HeadlessTableDevice>(setup);
  QObject::connect(
      device_.get(), &HeadlessTableDevice::resultAccepted,
      [this](const QString& stream, qint64 k, const QJsonObject& record, bool) {
        ++accepted[{stream, k}];
        records[{stream, k}] = record;
      });
  QObject::connect(
      device_.get(), &HeadlessTableDevice::resultVoid,
      [this](const QString& stream, qint64 k, const QStringList& withheld) {
        voids[{stream, k}] = withheld;
      });
  QObject::connect(device_.get(), &HeadlessTableDevice::refused,
                   [this](const QString& reason) { refusals << reason; });
  QObject::connect(device_.get(), &HeadlessTableDevice::failed,
                   [this](const QString& reason) { failure = reason; });
  QObject::connect(device_.get(), &HeadlessTableDevice::dataFilesDiffer,
                   [this](const QString& other, const QStringList& files) {
                     differing[other] = files;
                   });
}

bool Seat::Start() {
  failure.clear();
  device_->start();
  return QTest::qWaitFor(
             [&] { return device_->isReady() || !failure.isEmpty(); },
             kWaitMs) &&
         device_->isReady();
}

bool Seat::WaitCommittedWith(const QString& other) {
  return QTest::qWaitFor(
      [&] {
        return device_->isReady() &&
               Ledger().Covers(other, player_, Ledger().LastK(player_) + 1) &&
               Ledger().Covers(player_, other, Ledger().LastK(other) + 1);
      },
      kWaitMs);
}

bool Seat::WaitPlaysWith(const Seat& other) {
  return WaitCommittedWith(other.player_) && other.device_->isReady() &&
         QTest::qWaitFor(
             [&] {
               return other.Ledger().Covers(
                   player_, other.player_,
                   other.Ledger().LastK(other.player_) + 1);
             },
             kWaitMs);
}

qint64 Seat::Ask(int factor) {
  auto asked = device_->ask(program_ == QLatin1String(kBroadsideAtTable)
                                ? Draw(factor)
                                : BasicResult());
  if (std::holds_alternative<QString>(asked) &&
      std::get<QString>(asked).endsWith(QStringLiteral("waits for Shuffle."))) {
    asked = device_->ask({{"shuffle", true}});
  }
  if (std::holds_alternative<QString>(asked)) {
    failure = std::get<QString>(asked);
    return 0;
  }
  return std::get<qint64>(asked);
}

bool Seat::WaitAccepted(const QString& stream, qint64 k) {
  return QTest::qWaitFor(
      [&] {
        return accepted.count({stream, k}) > 0;
      },
      kWaitMs);
}

QString Seat::LogPath() const {
  return folder_ + QStringLiteral("/") + player_ + QStringLiteral(".jsonl");
}

QString Seat::SecretsPath() const {
  return folder_ + QStringLiteral("/") + player_ +
         QStringLiteral(".secrets.json");
}

QByteArray Seat::SittingKeyNow() const {
  return SittingKey(TableKey(), device_->sitting());
}

}  // namespace vantor::faults
