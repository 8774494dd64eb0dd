// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Devices of one sitting at one table, on a broker in memory, each with its
// own files in a folder of the test's, playing the dice rules.
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "table/table_device.h"
#include "table/tests/dice_rules.h"
#include "table/tests/fake_broker.h"

namespace vantor::testing {

using State = TableResult::State;

inline const QByteArray kKey(32, 'k');
inline const QJsonObject kData{{"GUNCARDS.TXT", QString(64, u'a')}};
inline const QJsonObject kD6{{"sides", 6}};

struct Options {
  bool plays = true;
  QString program = "broadside";
  int chainLength = 16;
  QJsonObject data = kData;
};

class TableTest : public ::testing::Test {
 protected:
  TableDeviceSetup SetupOf(const QString& player, const Options& options) {
    TableDeviceSetup setup;
    setup.place = {"Friday", "s1", player, options.program};
    setup.key = kKey;
    setup.plays = options.plays;
    setup.dataDigests = options.data;
    setup.logPath = folder_.filePath(player + options.program + ".jsonl");
    setup.secretsPath = folder_.filePath(player + options.program + ".json");
    setup.chainLength = options.chainLength;
    setup.rules = &rules_;
    return setup;
  }

  TableDevice& Add(const QString& player, Options options = {}) {
    options_[player] = options;
    auto& device = devices_[player];
    device = std::make_unique<TableDevice>(SetupOf(player, options));
    const auto error = device->Open();
    EXPECT_FALSE(error) << error->toStdString();
    broker_.Connect(*device);
    return *device;
  }

  // The device is killed, with what it had not yet published lost, and
  // started again from its files.
  TableDevice& Restart(const QString& player) {
    broker_.Disconnect(*devices_[player]);
    devices_[player].reset();
    return Add(player, options_[player]);
  }

  TableDevice& Device(const QString& player) { return *devices_.at(player); }
  QString LogOf(const QString& player) {
    return SetupOf(player, options_.at(player)).logPath;
  }

  qint64 AskAndSettle(const QString& player, const QJsonObject& inputs = kD6) {
    const auto asked = Device(player).Ask(inputs);
    EXPECT_TRUE(std::holds_alternative<qint64>(asked))
        << std::get<QString>(asked).toStdString();
    EXPECT_TRUE(broker_.Run());
    return std::holds_alternative<qint64>(asked) ? std::get<qint64>(asked) : 0;
  }

  // Each result of the stream as the device holds it: state and record.
  std::map<qint64, std::pair<State, QJsonObject>> Results(
      const QString& player, const QString& stream) {
    std::map<qint64, std::pair<State, QJsonObject>> results;
    if (const auto* all = Device(player).Ledger().Stream(stream)) {
      for (const auto& [k, result] : *all) {
        results[k] = {result.state, result.record};
      }
    }
    return results;
  }

  static std::vector<QString> Refusals(TableDevice& device) {
    std::vector<QString> refusals;
    for (const DeviceEvent& event : device.TakeEvents()) {
      if (event.ledger.kind == LedgerEvent::Kind::kRefused &&
          event.kind == DeviceEvent::Kind::kLedger) {
        refusals.push_back(event.ledger.reason);
      }
    }
    return refusals;
  }

  QTemporaryDir folder_;
  DiceRules rules_;
  FakeBroker broker_;
  std::map<QString, Options> options_;
  std::map<QString, std::unique_ptr<TableDevice>> devices_;
};

}  // namespace vantor::testing
