// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// TableDevice: one player in one program at a table, as a state machine of
// messages in and messages out, with no socket in it. The caller hands it
// every message the broker delivers under the table (Receive), publishes
// what it gives back (TakeOutgoing: retained, QoS 1, in that order), and
// reads what happened (TakeEvents).
//
// What a device does by itself, as soon as it can:
// - on Open(), if it plays, announces itself (join) and commits to its own
//   stream's chain (a watcher sends nothing at all); a device restarted
//   with the same files picks up where it was, with the same chains (each
//   seed derived from the secrets' master and the chain's commitment), and
//   sends again what it had saved;
// - commits to a chain for each other playing device's stream, once that
//   device's join is in, unless their data files differ from its own
//   (kDataFilesDiffer names them, and the two never play together);
// - answers a request that names it, with its element for that request;
// - when its own request has every element, publishes the result;
// - renews a chain before its end, with a commitment for the requests that
//   follow it.
// What the player decides: Ask(), GiveUp(), Leave().
//
// Each message is written to the log before it is given out to publish.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "table/hash_chain.h"
#include "table/table_files.h"
#include "table/table_ledger.h"

namespace vantor {

struct TableDeviceSetup {
  // The table, the sitting, the player's login and the program
  // ("broadside" or "helmplot").
  MessagePlace place;
  // The table's key, derived from its passphrase.
  QByteArray key;
  bool plays = true;
  // File name to hex SHA-256, of each of the program's data files.
  QJsonObject dataDigests;
  // The log: a file of its own beside the day files.
  QString logPath;
  // The chains' seeds: in the program's data folder.
  QString secretsPath;
  // Elements of each chain: results per stream until the next commitment.
  int chainLength = 1024;
  const TableRules* rules = nullptr;
};

struct DeviceEvent {
  enum class Kind {
    kLedger,           // ledger: what the log took in
    kDataFilesDiffer,  // player, files
  };
  Kind kind = Kind::kLedger;
  LedgerEvent ledger;
  QString player;
  QStringList files;
};

class TableDevice {
 public:
  explicit TableDevice(TableDeviceSetup setup);

  // Reads the log and the secrets, if any, and joins. The error says which
  // file cannot be read or written; the device is of no use then.
  std::optional<QString> Open();

  // A message the broker delivered.
  void Receive(const QString& topic, const QByteArray& payload);
  // What the broker held when this device subscribed, taken in whole before
  // the device acts on any of it.
  void ReceiveAll(const std::vector<LoggedMessage>& messages);

  // Asks for the next result of this device's stream, with the inputs as
  // the player typed them. The k of the request, or why not: the device
  // watches, its previous request has not ended, or the rules refuse the
  // inputs.
  std::variant<qint64, QString> Ask(const QJsonObject& inputs);
  // Gives up this device's waiting request: it becomes void, naming the
  // devices that did not answer. The k, or nothing if none waits.
  std::optional<qint64> GiveUp();
  void Leave();

  std::vector<LoggedMessage> TakeOutgoing();
  std::vector<DeviceEvent> TakeEvents();
  // Every message of the log under this device's own topics, as written:
  // what only this device may publish, so what it publishes again to a
  // broker that lost some of it.
  const std::vector<LoggedMessage>& OwnMessages() const { return own_; }
  // The first error writing the files, which stops the device sending.
  const std::optional<QString>& FileError() const { return fileError_; }

  // This device's own waiting request and whom it waits for.
  std::optional<qint64> WaitingK() const;
  QStringList WaitingFor() const;

  const TableLedger& Ledger() const { return ledger_; }
  const MessagePlace& Place() const { return setup_.place; }
  QString Fingerprint() const { return ledger_.Fingerprint(); }
  QString TopicFilter() const { return TableTopicFilter(setup_.place.table); }

 private:
  struct Chain {
    ChainSecret secret;
    HashChain chain;
  };

  void Send(MessageKind kind, QJsonObject fields);
  void Take(std::vector<LedgerEvent> events);
  void React(const LedgerEvent& event);
  void CatchUp();
  void TakeOwnChains();
  void CommitFor(const QString& stream, qint64 first);
  void RenewIfNear(const QString& stream, qint64 k);
  const Chain* ChainFor(const QString& stream, qint64 k) const;
  bool PlaysWith(const QString& player) const;
  QString OwnTopic(MessageKind kind, const QJsonObject& fields) const;

  TableDeviceSetup setup_;
  TableLedger ledger_;
  QByteArray master_;
  std::vector<Chain> chains_;
  std::vector<LoggedMessage> outgoing_;
  std::vector<LoggedMessage> own_;
  std::vector<DeviceEvent> events_;
  QFile log_;
  std::optional<QString> fileError_;
  QStringList differing_;
  bool catchingUp_ = false;
};

// The hex SHA-256 of each named file in folder ("" for one that cannot be
// read), for a join's data digests.
QJsonObject DataFileDigests(const QString& folder, const QStringList& names);

// A fresh sitting id: 128 bits from the system's generator, in hexadecimal.
QString NewSittingId();

}  // namespace vantor
