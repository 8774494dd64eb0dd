// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The two files a device keeps for a sitting at a table.
//
// The table's log: every message of the sitting the device accepted or sent,
// one JSON object a line ({"topic": ..., "payload": ...}, the payload as the
// exact text that went over the wire), kept beside the day files so a player
// can copy it and anyone holding the table's passphrase can check it. A
// device writes its own message here before it publishes it.
//
// The device's secrets: the master secret its hash chains' seeds are
// derived from (ChainSeed), kept in the program's data folder and never in
// the log, since whoever holds it knows every element to come. Made and
// written whole (QSaveFile, on the disk before the write returns) once,
// before the device first connects; a chain's seed follows from it and from
// what the chain's commitment says, so a device killed and started again
// has the same chains, and no commitment waits for a file to reach the
// disk.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <optional>
#include <span>
#include <vector>
#include <variant>

#include "table/table_message.h"

namespace vantor {

struct LoggedMessage {
  QString topic;
  QByteArray payload;

  bool operator==(const LoggedMessage&) const = default;
};

// The indices of messages in the order to take them in (ReplayPlaceOf):
// a log read again, or what the broker kept for a late joiner, comes in an
// order of its own (the broker's is its topics', request/1, request/10,
// request/100 ...), where most messages would wait for another.
std::vector<qsizetype> ReplayOrder(std::span<const LoggedMessage> messages);

// The whole log, in the order written, or why it cannot be read (naming the
// file and the line).
std::variant<QList<LoggedMessage>, QString> ReadTableLog(const QString& path);
// Adds one message and flushes it to the system; the error text names the
// file. The file form keeps a log open for a device's whole sitting.
std::optional<QString> AppendToTableLog(const QString& path,
                                        const LoggedMessage& message);
std::optional<QString> AppendToTableLog(QFile& log,
                                        const LoggedMessage& message);

// One of a device's chains: what its commitment says, and its seed.
struct ChainSecret {
  QString stream;
  qint64 serial = 0;
  qint64 first = 1;
  int length = 0;
  QByteArray seed;
};

struct DeviceSecrets {
  // 32 bytes from the system's generator; empty before it is made.
  QByteArray master;
};

// Empty secrets (no master) when the file does not exist yet, or was
// written by an earlier version.
std::variant<DeviceSecrets, QString> ReadDeviceSecrets(const QString& path);
std::optional<QString> WriteDeviceSecrets(const QString& path,
                                          const DeviceSecrets& secrets);
// The secrets, with a master made and written first if there is none yet.
std::variant<DeviceSecrets, QString> PrepareDeviceSecrets(const QString& path);

// The seed of the chain a commitment of the device at place says: stream,
// serial, first and length. Commitments that differ in any of them, or in
// the place (another sitting), have seeds of their own; the same one always
// has the same seed.
QByteArray ChainSeed(const QByteArray& master, const MessagePlace& place,
                     const QString& stream, qint64 serial, qint64 first,
                     int length);

}  // namespace vantor
