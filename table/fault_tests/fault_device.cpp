// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A Broadside device at a table in a process of its own, for a test to
// kill (SIGKILL: nothing of it gets to run) and start again on the same
// files. It reads commands from stdin, one a line:
//   ask <other>   waits (bounded) until its previous request has ended
//                 and <other> answers its requests, then asks for a
//                 draw: "asked <k>"
// and writes what happens to stdout, one a line:
//   ready <sitting>
//   asked <k>
//   accepted <stream> <k>
//   refused <reason>
//   failed <reason>
//
// "open" opens a new sitting; "join" joins the one announced, which is the
// device's own again after a restart. The program it plays is Broadside's
// unless "helmplot" follows, whose "ask" is a Get Result.
//   table_fault_device <ws:// URL> <player> <folder> open|join [helmplot]
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>

#include "table/fault_tests/seat.h"

namespace {

void Say(const QString& line) {
  std::fputs((line + u'\n').toUtf8().constData(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 5 || arguments.size() > 6 ||
      (arguments[4] != u"open" && arguments[4] != u"join") ||
      (arguments.size() == 6 && arguments[5] != u"helmplot")) {
    Say(
        QStringLiteral("failed usage: table_fault_device URL PLAYER FOLDER "
                       "open|join [helmplot]"));
    return 2;
  }
  using vantor::faults::Seat;
  using vantor::faults::SeatOptions;
  using vantor::faults::With;
  const QString how = arguments[4];
  Seat seat(arguments[2], QUrl(arguments[1]), arguments[3],
            With([&](SeatOptions& o) {
              o.joins = how != u"open";
              if (arguments.size() == 6) o.program = arguments[5];
            }));
  QObject::connect(&seat.Device(), &vantor::HeadlessTableDevice::resultAccepted,
                   [](const QString& stream, qint64 k) {
                     Say(QStringLiteral("accepted %1 %2").arg(stream).arg(k));
                   });
  QObject::connect(
      &seat.Device(), &vantor::HeadlessTableDevice::refused,
      [](const QString& reason) { Say(QStringLiteral("refused ") + reason); });
  QObject::connect(
      &seat.Device(), &vantor::HeadlessTableDevice::failed,
      [](const QString& reason) { Say(QStringLiteral("failed ") + reason); });
  if (!seat.Start()) return 1;
  Say(QStringLiteral("ready ") + seat.Device().sitting());

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      application.quit();
      return;
    }
    pending.append(buffer, got);
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
      const QStringList command =
          QString::fromUtf8(pending.left(end)).split(u' ');
      pending.remove(0, end + 1);
      if (command.size() == 2 && command[0] == u"ask") {
        // As a player does: the previous result in first.
        const bool free =
            QTest::qWaitFor([&] { return !seat.Device().device()->WaitingK(); },
                            vantor::faults::kWaitMs);
        if (!free || !seat.WaitCommittedWith(command[1])) {
          Say(QStringLiteral("failed ") + command[1] + " does not answer");
          continue;
        }
        const qint64 k = seat.Ask();
        Say(k ? QStringLiteral("asked %1").arg(k)
              : QStringLiteral("failed ") + seat.failure);
      }
    }
  });
  return application.exec();
}
