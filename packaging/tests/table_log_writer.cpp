// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Writes a real table log for the installed checking command to check: two
// players at a Broadside table, on a broker in memory, each drawing a card
// with the data files of FOLDER, the messages authenticated with the
// passphrase. The log written is the second player's, as a player would
// copy it.
//
//   table_log_writer FOLDER PASSPHRASE LOG
#include <QCoreApplication>
#include <QTemporaryDir>
#include <iostream>
#include <map>
#include <memory>

#include "table/records/gunnery_records.h"
#include "table/rules/program_rules.h"
#include "table/table_device.h"
#include "table/tests/fake_broker.h"
#include "table/transport/table_key.h"

namespace {

int Fail(const QString& message) {
  std::cerr << message.toStdString() << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 4) {
    return Fail(
        QStringLiteral("Usage: table_log_writer FOLDER PASSPHRASE LOG"));
  }
  const QString& folder = arguments[1];
  const QString& passphrase = arguments[2];
  const QString& logPath = arguments[3];
  const QString program = QString::fromLatin1(vantor::kBroadsideAtTable);
  auto rules = vantor::LoadTableRules(program, folder);
  if (!rules) return Fail(QString::fromStdString(rules.error()));
  QTemporaryDir files;
  if (!files.isValid()) return Fail(QStringLiteral("No temporary folder"));

  const QString table = QStringLiteral("Friday");
  const QString sitting = QStringLiteral("s1");
  vantor::testing::FakeBroker broker;
  std::map<QString, std::unique_ptr<vantor::TableDevice>> devices;
  for (const QString player : {"Anna", "Bob"}) {
    vantor::TableDeviceSetup setup;
    setup.place = {table, sitting, player, program};
    setup.key = vantor::SittingKey(
        vantor::DeriveTableKey(passphrase, table, {}), sitting);
    setup.dataDigests =
        vantor::DataFileDigests(folder, vantor::TableDataFiles(program));
    setup.logPath =
        player == "Bob" ? logPath : files.filePath(player + ".jsonl");
    setup.secretsPath = files.filePath(player + ".secrets.json");
    setup.chainLength = 16;
    setup.rules = rules.value().get();
    auto& device = devices[player];
    device = std::make_unique<vantor::TableDevice>(setup);
    if (const auto error = device->Open()) return Fail(*error);
    broker.Connect(*device);
  }
  if (!broker.Run()) return Fail(QStringLiteral("The table never settled"));

  const QJsonObject draw{{"firing", "CA"},
                         {"target", "BB"},
                         {"range", "medium"},
                         {"factor", "12"}};
  for (const auto& [player, device] : devices) {
    auto asked = device->Ask(draw);
    if (std::holds_alternative<QString>(asked) &&
        std::get<QString>(asked).endsWith(
            QStringLiteral("waits for Shuffle."))) {
      asked = device->Ask({{"shuffle", true}});
    }
    if (const QString* error = std::get_if<QString>(&asked)) {
      return Fail(player + ": " + *error);
    }
    if (!broker.Run()) return Fail(QStringLiteral("The draw never settled"));
  }
  return 0;
}
