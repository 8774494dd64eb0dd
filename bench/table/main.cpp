// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The shared table's benchmark: each kind of table's figures beside the
// floor's, on one mosquitto configured as shipped (persistence, logins,
// ACL), on loopback. Run it with bench/table/run.sh, which gives it a
// network namespace of its own.
//   table_bench [--results N] [--tables N] [--seconds S] [--joins N]
//               [--no-scale]
#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <vector>

#include "bench/table/device_table.h"
#include "bench/table/table_bench.h"
#include "table/testing/broker.h"

namespace {

using vantor::bench::TableKind;

// The floor first; each kind after it is measured the same way and set
// against it.
std::vector<TableKind> Kinds() {
  // The order counts: main takes its floor figures from the first entry and uses kinds.front()
  // again for the saturated run.
  return {
      {QStringLiteral("bare MQTT clients (floor)"),
       vantor::bench::MakeBareTable},
      vantor::bench::DeviceTableKind().kind(),
  };
}

// Two sockets a device (one in this process, one in the broker's) and some
// for the rest.
bool RaiseOpenFiles(rlim_t wanted) {
  // Raises the soft limit as far as wanted, which needs no privilege up to the hard limit, and
  // leaves a higher one alone. Processes started later inherit it, so main calls this before it
  // starts the broker.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur >= wanted) return true;
  if (limit.rlim_max < wanted) return false;
  limit.rlim_cur = wanted;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// The shipped configuration's autosave_interval, in seconds; 0 if none.
int AutosaveSeconds(const QString& configPath) {
  // The result is used in a printed line alone, so an unreadable file, a missing setting and a
  // value that is no number all give 0 instead of an error.
  QFile config(configPath);
  if (!config.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  while (!config.atEnd()) {
    // simplified() drops the line's end and folds runs of blanks, so "autosave_interval   60"
    // splits into exactly two words. A commented "# autosave_interval 60" has three and is passed
    // over.
    const QList<QByteArray> words = config.readLine().simplified().split(' ');
    if (words.size() == 2 && words[0] == "autosave_interval") {
      return words[1].toInt();
    }
  }
  return 0;
}

void Print(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  // Flushed line by line, so progress shows during the long runs even when the output goes to a
  // pipe or file.
  std::fflush(stdout);
}

}  // namespace

// Runs latency, joining, late joining and then, unless --no-scale is given, the scale run between
// two database saves and a saturated run. A failed measurement is printed and the next one still
// runs. The exit status is 0 when all went through, 1 when a measurement or the broker failed or
// the late joiner's log did not hold, and 2 for bad numbers or too low a file limit. Missing a
// printed goal does not change it.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption results(QStringLiteral("results"), "Results timed one at a time.",
                                   "N", "1000");
  const QCommandLineOption tables(QStringLiteral("tables"), "Tables of two devices at scale.",
                                  "N", "500");
  const QCommandLineOption seconds(QStringLiteral("seconds"), "Seconds of the scale run.", "S",
                                   "60");
  const QCommandLineOption noScale(QStringLiteral("no-scale"), "Time only the latency.");
  const QCommandLineOption joins(QStringLiteral("joins"),
                                 "Devices timed joining a table.", "N", "20");
  parser.addOptions({results, tables, seconds, noScale, joins});
  parser.process(application);
  // toInt() gives 0 for text that is no number, so the range check below catches "abc" as well as
  // 0 and negative numbers.
  const int resultCount = parser.value(results).toInt();
  const vantor::bench::ScaleRun scale{parser.value(tables).toInt(),
                                      parser.value(seconds).toInt(), false};
  if (resultCount < 1 || scale.tables < 1 || scale.seconds < 1) {
    Print(QStringLiteral("--results, --tables and --seconds take a number >= 1"));
    return 2;
  }
  // Two devices a table with two sockets each make 4, plus 256 to spare: the default 500 tables
  // need 2,256.
  const rlim_t files = static_cast<rlim_t>(4 * scale.tables + 256);
  if (!RaiseOpenFiles(files)) {
    Print(QStringLiteral("%1 tables need %2 open files (ulimit -n); the hard "
                         "limit is lower: raise it (as root: ulimit -Hn %2, "
                         "or LimitNOFILE= of the service)")
              .arg(scale.tables)
              .arg(files));
    return 2;
  }

  vantor::testing::BrokerOptions options;
  // The broker is given its logins through the options, so those of the largest run are collected
  // before it is made; the measurements below draw on the same numbered logins.
  for (const auto& login : vantor::bench::AllLogins(scale.tables)) {
    options.logins.push_back({login.username, login.password});
  }
  options.packetLog = false;
  vantor::testing::Broker broker(options);
  if (!broker.start()) {
    Print(QStringLiteral("The broker did not start: ") + broker.error());
    return 1;
  }
  Print(QStringLiteral("mosquitto, configured as shipped (WebSockets listener, "
                       "persistence, password file, ACL), on loopback; "
                       "open files: %1")
            .arg(files));

  // Gathers failures from here on; nothing sets it back to 0.
  int status = 0;
  const std::vector<TableKind> kinds = Kinds();
  Print(QStringLiteral("\nLatency, from asking to the result on both devices, "
                       "%1 results one at a time:")
            .arg(resultCount));
  // Filled by the first kind in the loop and used for the goals of those after it.
  double floorMedian = 0;
  double floorP99 = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    QString error;
    const auto figures = vantor::bench::MeasureLatency(
        kinds[i], broker.webSocketUrl(), resultCount, &error);
    if (!figures) {
      Print(QStringLiteral("  %1: failed: %2").arg(kinds[i].name, error));
      status = 1;
      // Goes on to the next kind, so one that fails doesn't cost the other's figures.
      continue;
    }
    QString line = QStringLiteral("  %1: median %2 ms, p99 %3 ms")
                       .arg(kinds[i].name)
                       .arg(figures->latency.median_ms, 0, 'f', 3)
                       .arg(figures->latency.p99_ms, 0, 'f', 3);
    if (i == 0) {
      floorMedian = figures->latency.median_ms;
      floorP99 = figures->latency.p99_ms;
    } else {
      // The goal is worked out from this run's own floor, as the machine's speed moves both: a
      // floor median of 1.2 ms gives 2 x 1.2 + 5 = 7.4 ms.
      line += QStringLiteral("; goal within 2 x floor + 5 ms: median %1 ms, "
                             "p99 %2 ms")
                  .arg(2 * floorMedian + 5, 0, 'f', 3)
                  .arg(2 * floorP99 + 5, 0, 'f', 3);
    }
    Print(line);
  }

  Print(QStringLiteral("\nJoining, from the CONNACK to playing (the other "
                       "device's commitment for the joiner's stream in), "
                       "chains for 1,024 results per stream, %1 joins "
                       "(goal: under 100 ms):")
            .arg(parser.value(joins).toInt()));
  {
    QString error;
    // --joins is not covered by the check at the start, so 0, a negative number or text becomes
    // one join here.
    const auto joined = vantor::bench::MeasureJoining(
        broker.webSocketUrl(), std::max(1, parser.value(joins).toInt()),
        &error);
    if (joined) {
      // QString::arg() fills the lowest number left, not the leftmost place. The worst times stand
      // in the middle of the text as %5 and %6, so their arg() calls come last.
      Print(QStringLiteral("  to ready (the broker's log in): median %1 ms, "
                           "p99 %2 ms, worst %5 ms; to playing: median %3 ms, "
                           "p99 %4 ms, worst %6 ms")
                .arg(joined->toReady.median_ms, 0, 'f', 2)
                .arg(joined->toReady.p99_ms, 0, 'f', 2)
                .arg(joined->toPlaying.median_ms, 0, 'f', 2)
                .arg(joined->toPlaying.p99_ms, 0, 'f', 2)
                .arg(joined->toReady.worst_ms, 0, 'f', 2)
                .arg(joined->toPlaying.worst_ms, 0, 'f', 2));
    } else {
      Print(QStringLiteral("  failed: ") + error);
      status = 1;
    }
    // Plays as many results as the latency run timed, so --results also sets how long a log the
    // late joiner takes in.
    const auto late = vantor::bench::MeasureLateJoin(broker.webSocketUrl(),
                                                     resultCount, &error);
    if (late) {
      // The size is %7 and is passed last although it is printed before the time. It is divided as
      // a whole number: 1,234,567 bytes show as 1234 kB.
      Print(QStringLiteral(
                "  a late joiner after %1 results: to playing %2 ms, "
                "the broker's log taken in whole; checking its log (%3 "
                "results, %4 messages, %7 kB): %5 ms, %6")
                .arg(resultCount)
                .arg(late->toPlayingMs, 0, 'f', 2)
                .arg(late->results)
                .arg(late->messages)
                .arg(late->checkMs, 0, 'f', 1)
                .arg(late->holds ? QStringLiteral("it holds")
                                 : QStringLiteral("IT FAILS"))
                .arg(late->bytes / 1000));
      // The check ran but found the log wanting, which counts as a failure like a measurement that
      // did not finish.
      if (!late->holds) status = 1;
    } else {
      Print(QStringLiteral("  late joiner: failed: ") + error);
      status = 1;
    }
  }
  // Leaves before the first save, as the saves are there to frame the scale run.
  if (parser.isSet(noScale)) return status;

  // The broker's database saved once now and once after the table devices'
  // run: what each save costs at the size the run left, and how fast the
  // database grows meanwhile.
  const vantor::bench::Login saver = vantor::bench::TableLogins(0)[0];
  QString saveError;
  const auto savedBefore =
      vantor::bench::MeasureSave(broker, saver, &saveError);
  // The runs below don't depend on this save, so they go ahead without it; just the comparison
  // after them is dropped.
  if (!savedBefore) {
    Print(QStringLiteral("  saving the database: failed: ") + saveError);
    status = 1;
  }

  Print(QStringLiteral("\nScale, %1 tables of two devices, each device asking "
                       "once a second, for %2 s (messages: those the broker "
                       "delivered to the devices):")
            .arg(scale.tables)
            .arg(scale.seconds));
  // The kinds run one after the other on the same broker, floor first, so each has the machine to
  // itself but finds the database as the one before left it.
  for (const TableKind& kind : kinds) {
    QString error;
    const auto figures = vantor::bench::MeasureScale(
        kind, broker.webSocketUrl(), scale, &error);
    if (!figures) {
      Print(QStringLiteral("  %1: failed: %2").arg(kind.name, error));
      status = 1;
      continue;
    }
    // Missing results are printed beside the times because a percentile covers just the results
    // that came.
    Print(QStringLiteral("  %1: p99 %2 ms (goal: under 100 ms), median %3 ms, "
                         "%4 messages/s, %5 results, %6 missing")
              .arg(kind.name)
              .arg(figures->latency.p99_ms, 0, 'f', 2)
              .arg(figures->latency.median_ms, 0, 'f', 2)
              .arg(figures->messages_per_second, 0, 'f', 0)
              .arg(figures->results)
              .arg(figures->missing));
  }

  const int autosave = AutosaveSeconds(broker.configPath());
  // Made before the saturated run, whose traffic would otherwise count as growth.
  const auto savedAfter = vantor::bench::MeasureSave(broker, saver, &saveError);
  if (savedBefore && savedAfter) {
    // The difference of the two saves in MB: from 3 MB to 63 MB is 60, and with --seconds 60 the
    // line below shows that as 1.00 MB/s.
    const double grown =
        static_cast<double>(savedAfter->bytes - savedBefore->bytes) / 1e6;
    Print(QStringLiteral(
              "  one save of the broker's database (SIGUSR1, as its autosave "
              "makes one every %1 s as shipped), after these runs: %2 MB in "
              "%3 ms, a message meanwhile waiting up to %4 ms (%5 MB in %6 ms "
              "before them); it grew %7 MB over the runs, %8 MB/s of the "
              "table devices' %9 s")
              .arg(autosave)
              .arg(static_cast<double>(savedAfter->bytes) / 1e6, 0, 'f', 1)
              .arg(savedAfter->saveMs, 0, 'f', 1)
              .arg(savedAfter->longestWaitMs, 0, 'f', 1)
              .arg(static_cast<double>(savedBefore->bytes) / 1e6, 0, 'f', 1)
              .arg(savedBefore->saveMs, 0, 'f', 1)
              .arg(grown, 0, 'f', 1)
              .arg(grown / scale.seconds, 0, 'f', 2)
              .arg(scale.seconds));
  } else if (!savedAfter) {
    Print(QStringLiteral("  saving the database: failed: ") + saveError);
    status = 1;
  }

  // The most the same driver gets through the broker: every device asking
  // again as soon as it has its result.
  vantor::bench::ScaleRun saturated = scale;
  saturated.saturate = true;
  // At most 20 s, since this run asks without pause: the default 60 becomes 20, while --seconds 5
  // stays 5.
  saturated.seconds = std::min(scale.seconds, 20);
  QString error;
  // Uses the bare clients, so the figure shows what broker and driver can carry without the table
  // devices' own work.
  const auto most = vantor::bench::MeasureScale(kinds.front(),
                                                broker.webSocketUrl(),
                                                saturated, &error);
  if (most) {
    Print(QStringLiteral("  most through the broker, %1 (asking again at each "
                         "result, %2 s): %3 messages/s, p99 %4 ms")
              .arg(kinds.front().name)
              .arg(saturated.seconds)
              .arg(most->messages_per_second, 0, 'f', 0)
              .arg(most->latency.p99_ms, 0, 'f', 2));
  } else {
    Print(QStringLiteral("  most through the broker: failed: ") + error);
    status = 1;
  }
  return status;
}
