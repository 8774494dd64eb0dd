// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// vantor-table-check: checks a saved table log.
//
//   vantor-table-check [--data FOLDER] [--passphrase-file FILE] LOG
//
// The passphrase is the table's, which the players shared: read from the
// file, else from VANTOR_TABLE_PASSPHRASE, else from the first line of the
// standard input. The data files are the program's, from FOLDER or from
// beside this command, as the programs read theirs. It prints a line for
// each result (it holds, it is void and who withheld, or why it fails) and
// for each message refused, and exits 1 if anything fails, 2 if the log
// cannot be read or the command line is wrong.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

#include "table/rules/program_rules.h"
#include "table/table_check.h"
#include "table/table_device.h"
#include "table/transport/table_key.h"

namespace {

int Fail(const QString& message) {
  std::cerr << message.toStdString() << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Checks a saved table log.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption data("data", "The program's data files.", "folder",
                                QCoreApplication::applicationDirPath());
  const QCommandLineOption passphraseFile(
      "passphrase-file", "The table's passphrase, on its first line.", "file");
  parser.addOption(data);
  parser.addOption(passphraseFile);
  parser.addPositionalArgument("log", "The table log to check.");
  // A wrong command line ends as an unreadable log does, so that 1 always
  // means a log that fails.
  if (!parser.parse(QCoreApplication::arguments())) {
    return Fail(parser.errorText());
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    parser.showHelp();
  }
  if (parser.positionalArguments().size() != 1) {
    return Fail(QStringLiteral("Give one table log to check."));
  }
  const QString path = parser.positionalArguments().front();

  QString passphrase;
  if (parser.isSet(passphraseFile)) {
    QFile file(parser.value(passphraseFile));
    if (!file.open(QIODevice::ReadOnly)) {
      return Fail(QStringLiteral("Cannot read the passphrase from %1: %2")
                      .arg(file.fileName(), file.errorString()));
    }
    passphrase = QString::fromUtf8(file.readLine());
  } else if (qEnvironmentVariableIsSet("VANTOR_TABLE_PASSPHRASE")) {
    passphrase = qEnvironmentVariable("VANTOR_TABLE_PASSPHRASE");
  } else {
    std::string line;
    std::getline(std::cin, line);
    passphrase = QString::fromStdString(line);
  }
  while (passphrase.endsWith(u'\n') || passphrase.endsWith(u'\r')) {
    passphrase.chop(1);
  }

  auto read = vantor::ReadTableLog(path);
  if (const QString* error = std::get_if<QString>(&read)) return Fail(*error);
  const auto& log = std::get<QList<vantor::LoggedMessage>>(read);
  const std::optional<vantor::MessagePlace> place = vantor::PlaceOfLog(log);
  if (!place) {
    return Fail(QStringLiteral("%1 is not a table log").arg(path));
  }
  auto rules = vantor::LoadTableRules(place->program, parser.value(data));
  if (!rules) return Fail(QString::fromStdString(rules.error()));

  const vantor::LogCheck check = vantor::CheckTableLog(
      log, *place,
      vantor::SittingKey(vantor::DeriveTableKey(passphrase, place->table, {}),
                         place->sitting),
      *rules.value(),
      vantor::DataFileDigests(parser.value(data),
                              vantor::TableDataFiles(place->program)));
  std::cout << QStringLiteral("Table %1, sitting %2, %3: %4 messages")
                   .arg(place->table, place->sitting, place->program)
                   .arg(log.size())
                   .toStdString()
            << '\n';
  for (const QString& line : check.lines)
    std::cout << line.toStdString() << '\n';
  return check.Holds() ? 0 : 1;
}
