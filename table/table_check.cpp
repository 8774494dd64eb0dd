// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_check.h"

#include <QJsonDocument>

#include "table/table_ledger.h"

namespace vantor {

// Replays a table's log through a new ledger and reports in lines of text what came of it.
// PlaceOfLog takes the place from the first message's topic, and CheckTableLog feeds in every
// message before it asks the ledger what still waits, which devices took part and how each result
// stands. Refused messages, waits that never ended and refused results count as failures.
// Differing data files and void or waiting results are told but not counted.
std::optional<MessagePlace> PlaceOfLog(const QList<LoggedMessage>& log) {
  if (log.isEmpty()) return std::nullopt;
  const QStringList levels = log.front().topic.split(u'/');
  // The length is tested first, so the levels used below exist. A topic "vantor/a/b/c/d/e" gives
  // a, c and d, with the third field left empty.
  if (levels.size() < 6 || levels[0] != u"vantor") return std::nullopt;
  return MessagePlace{levels[1], levels[3], QString(), levels[4]};
}

LogCheck CheckTableLog(const QList<LoggedMessage>& log,
                       const MessagePlace& place, const QByteArray& key,
                       const TableRules& rules,
                       const QJsonObject& dataDigests) {
  LogCheck check;
  TableLedger ledger(place, key, rules);
  // Taken in the order the messages need one another; a problem is told
  // at the line of the message that showed it.
  for (const qsizetype index : ReplayOrder(log)) {
    const qsizetype line = index + 1;
    ledger.Accept(log[index].topic, log[index].payload);
    // Events are collected after each message, while its line number is still known. Kinds other
    // than refusals are passed over; the results are read from the ledger at the end.
    for (const LedgerEvent& event : ledger.TakeEvents()) {
      if (event.kind == LedgerEvent::Kind::kRefused) {
        check.lines
            << QStringLiteral("line %1: %2").arg(line).arg(event.reason);
        ++check.failures;
      }
    }
  }
  for (const QString& waiting : ledger.Waiting()) {
    // What still waits at the end of the log never came: a gap, or a
    // message that needs one that is missing.
    check.lines << QStringLiteral("never complete: %1").arg(waiting);
    ++check.failures;
  }
  // With no digests given there is nothing to compare with, so the step is left out.
  if (!dataDigests.isEmpty()) {
    // An iterator is used because the device's name is the key, and a range-based for over a Qt
    // map gives only the values.
    for (auto it = ledger.Devices().cbegin(); it != ledger.Devices().cend();
         ++it) {
      const QStringList files = DifferentFiles(it->data, dataDigests);
      // Only devices that play are told of.
      if (it->plays && !files.isEmpty()) {
        check.lines << QStringLiteral(
                           "%1's data files differ from the ones "
                           "checked with: %2")
                           .arg(it.key(), files.join(QStringLiteral(", ")));
      }
    }
  }
  for (const QString& stream : ledger.Streams()) {
    for (const auto& [k, result] : *ledger.Stream(stream)) {
      const QString name = QStringLiteral("%1's result %2").arg(stream).arg(k);
      const QString record = QString::fromUtf8(
          QJsonDocument(result.record).toJson(QJsonDocument::Compact));
      const QString by =
          result.Checked()
              ? QStringLiteral("checked with %1")
                    .arg(result.answerers.join(QStringLiteral(", ")))
              : QStringLiteral("unchecked: no other device played");
      // There is no default, so a compiler can warn when a new state has no case here.
      switch (result.state) {
        case TableResult::State::kPublished:
          // The three texts go in with one arg call, which does not look for place markers in what
          // it inserts. In a chain of calls, a "%2" typed by a player and kept in the record could
          // be replaced.
          check.lines
              << QStringLiteral("%1 holds (%2): %3").arg(name, by, record);
          break;
        case TableResult::State::kComplete:
          check.lines << QStringLiteral(
                             "%1 holds (%2), before its "
                             "requester's result reached this "
                             "log: %3")
                             .arg(name, by, record);
          break;
        case TableResult::State::kVoid:
          check.lines << QStringLiteral("%1 is void: %2 withheld")
                             .arg(name, result.withheld.isEmpty()
                                            ? QStringLiteral("nobody")
                                            : result.withheld.join(
                                                  QStringLiteral(", ")));
          break;
        case TableResult::State::kWaiting:
          check.lines << QStringLiteral("%1 waits for its elements from %2")
                             .arg(name,
                                  result.Missing().join(QStringLiteral(", ")));
          break;
        case TableResult::State::kRefused:
          check.lines
              << QStringLiteral("%1 fails: %2").arg(name, result.refusal);
          ++check.failures;
          break;
      }
    }
  }
  check.lines << QStringLiteral("Fingerprint %1").arg(ledger.Fingerprint());
  // The verdict comes last, after every step that can add to the failures.
  check.lines << (check.Holds()
                      ? QStringLiteral("The log holds.")
                      : QStringLiteral("The log fails: %1 problem(s).")
                            .arg(check.failures));
  return check;
}

}  // namespace vantor
