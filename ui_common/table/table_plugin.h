// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The border between a program and its seat at a shared table.
//
// What plays at a table (the protocol, its log, the MQTT session over a
// WebSocket) needs Qt Network and Qt WebSockets, which a program that never
// joins a table should not pay for at every start. So it lives in a plugin
// of its own (table/plugin/), loaded the first time the player joins
// (ui_common/table/table_plugin_loader.h), and this header is all the two
// sides share: plain abstract classes over Qt Core types, so that nothing
// of the plugin's is linked into the program and nothing of the program's
// is needed by the plugin. Only the plugin's root object is a QObject,
// found by its interface id.
//
// The program fills a TableJoining, hands the plugin a TableSeatEvents of
// its own, and gets a TableSeat back. Every call and every event happens
// on the main thread, from Qt's event loop. The events object must outlive
// the seat.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace vantor {

struct TableJoining {
  // As the player typed it: ws://host:port/ or wss://host:port/.
  QString broker;
  QString table;
  // The player's name at the table, which is also their broker login.
  QString player;
  // Empty when the broker asks none.
  QString password;
  QString passphrase;
  bool plays = true;
  // "broadside" or "helmplot".
  QString program;
  // Where the program's data files are, whose digests the join carries.
  QString dataFolder;
  // Where the table's log and this device's chain seeds are kept.
  QString tableFolder;
  // Calls its argument once what was written to the table folder is kept
  // (a browser keeps a page's files only when told to): no message goes
  // out before the log that holds it is kept.
  std::function<void(std::function<void()>)> afterSaved;
};

// One result of the table's log, as the history shows it.
struct TableResultRow {
  enum class Check {
    kChecked,  // every element in, the result holds
    kWaiting,  // for its elements
    kRefused,  // reason says why
    kVoid,     // the requester gave up; reason names who withheld
  };
  // The player whose stream it is.
  QString player;
  qint64 k = 0;
  QJsonObject inputs;
  // Empty unless checked.
  QJsonObject record;
  Check check = Check::kWaiting;
  QString reason;
  // Nobody else's randomness is in it: no other device played.
  bool alone = false;
};

// What the seat tells the program, as it happens.
class TableSeatEvents {
 public:
  virtual ~TableSeatEvents() = default;

  // At the table, with the log's fingerprint and the players present.
  virtual void SeatJoined(const QString& fingerprint,
                          const QStringList& players) = 0;
  // A result of the log changed its state (waiting, checked, refused,
  // void), this player's or another's.
  virtual void ResultChanged(const TableResultRow& row) = 0;
  virtual void PlayersChanged(const QStringList& players) = 0;
  // This device's data files differ from a player's: the two never play
  // together.
  virtual void DataFilesDiffer(const QString& player,
                               const QStringList& files) = 0;
  // Something the player must read, that does not end the seat: a lost
  // broker being tried again, a refused message.
  virtual void SeatProblem(const QString& text) = 0;
  // The broker is back.
  virtual void SeatProblemOver() = 0;
  // The seat stopped for good: a refused password, a version mismatch, an
  // unreachable broker, a file that cannot be written.
  virtual void SeatFailed(const QString& reason) = 0;
};

class TableSeat {
 public:
  virtual ~TableSeat() = default;

  // Connects, finds the table's sitting and joins it.
  virtual void Join() = 0;
  // Asks for this device's next result: its k, or why not.
  virtual std::variant<qint64, QString> Ask(const QJsonObject& inputs) = 0;
  // Gives up the waiting request; its k, or nothing if none waits.
  virtual std::optional<qint64> GiveUp() = 0;
  // Says goodbye to the table and closes the connection.
  virtual void Leave() = 0;

  virtual bool IsJoined() const = 0;
  virtual QString Fingerprint() const = 0;
  virtual QStringList Players() const = 0;
  // This device's own waiting request, and whom it waits for.
  virtual std::optional<qint64> WaitingK() const = 0;
  virtual QStringList WaitingFor() const = 0;
  // Every result of the log, in the order they were asked for.
  virtual QList<TableResultRow> Results() const = 0;
  // The file of the sitting's log, which a player may copy for the
  // checking command; empty before the seat has joined.
  virtual QString LogPath() const = 0;
};

class TablePlugin {
 public:
  virtual ~TablePlugin() = default;

  // Why these names or this address will not do, in a sentence for the
  // player, or nothing.
  virtual std::optional<QString> RefuseJoining(
      const TableJoining& joining) const = 0;
  virtual std::unique_ptr<TableSeat> OpenSeat(const TableJoining& joining,
                                              TableSeatEvents& events) = 0;
};

}  // namespace vantor

#define VantorTablePlugin_iid "vantor.table_aids.TablePlugin/3"
Q_DECLARE_INTERFACE(vantor::TablePlugin, VantorTablePlugin_iid)
