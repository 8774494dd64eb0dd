// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A main window at a shared table: what a program adds so that its player
// can join a table, play there and see everybody's results.
//
// AddTable puts "Table…" in the window's right-click menu (after
// "History…"), "Table's Fingerprint…" and "Table's Log…" while at a table,
// and "Give Up the Wait" while this device's result waits. "Table's Log…"
// (and the dialog's "Save the Table's Log", for a finger) offers the
// player a copy of the sitting's log, for the checking command. Nothing of the
// table is loaded until the player presses Join: the protocol and the network
// come in then, as a plugin (ui_common/table/table_plugin_loader.h).
//
// At a table, the window asks the table for each result (Ask) instead of
// drawing from its own random source, and shows it when the table hands
// it back (TablePlay::showOwn). Until then DRAW or Get Result stays off
// (waitingChanged) and the title says whom it waits for ("Waiting for
// Anna…"). Every other player's result goes into the history as it comes
// and is named in the title. Faults are told in the title and in the
// dialog, in words. A window that was at a table when it closed opens the
// dialog on the next start, filled in, and asks whether to join again; it
// never joins by itself.
#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "ui_common/history.h"
#include "ui_common/table/table_plugin.h"
#include "ui_common/window_context.h"

class QAction;
class QWidget;

namespace vantor {

class TableDialog;

// What the program tells about its play at a table.
struct TablePlay {
  // "broadside" or "helmplot".
  QString program;
  // The history cells, in the program's columns, of a result at the table.
  std::function<QStringList(const TableResultRow&)> cells;
  // Shows this player's own result in the window, as a result alone would
  // be shown (and logged).
  std::function<void(const TableResultRow&)> showOwn;
  // This device's result waits (DRAW off) or not any more.
  std::function<void(bool waiting)> waitingChanged;
};

class TableControl : public QObject, private TableSeatEvents {
  Q_OBJECT

 public:
  TableControl(QWidget* main_window, HistoryController* history,
               TablePlay play, const WindowContext& context);
  ~TableControl() override;

  bool AtTable() const;
  // Asks the table for this device's next result: false when the table
  // cannot (a message to the player says why).
  bool Ask(const QJsonObject& inputs);
  // At a table, asks unless a result is awaited already, and is true: the
  // result is the table's, not the window's. False away from a table.
  bool AskAtTable(const QJsonObject& inputs);
  bool Waiting() const;
  void GiveUp();

  void ShowDialog();
  void ShowFingerprint();
  // Offers the player a copy of the table's log, under its own name.
  void OfferLog();
  // The window's own title, which the table's news follows.
  void SetBaseTitle(const QString& title);

  // For tests: the dialog, built at the first ShowDialog.
  TableDialog* Dialog() const { return dialog_; }

 signals:
  void seated(const QString& fingerprint);
  void resultShown(const vantor::TableResultRow& row);
  // The device sat down at a table (joining it) or left it; and the news
  // the title shows after the window's own, for a page's bar, where a
  // browser shows no title.
  void atTableChanged(bool at_table);
  void newsShown(const QString& news);

 private:
  void Join();
  void Leave();
  void ShowNews(const QString& news);
  void UpdateWaiting();
  // The dialog of a device that was at a table when it last closed.
  void AskToJoinAgain();
  // "Table's Fingerprint…", "Table's Log…" and "Give Up the Wait", made
  // on joining.
  void AddSeatEntries();
  // The history's rows of a result: added, completed, or given back
  // their player and check after a restart.
  void AddRows(const TableResultRow& row, const QString& key);
  void PlaceAgain(const TableResultRow& row, const QString& key);
  void SetCells(int history_row, const TableResultRow& row);
  QString PlayersText(const QStringList& players) const;
  // The dialog's lines at the table: its fingerprint, to be compared
  // aloud, and who is there.
  void ShowSeatStatus(const QString& fingerprint, const QStringList& players);

  // TableSeatEvents.
  void SeatJoined(const QString& fingerprint,
                  const QStringList& players) override;
  void ResultChanged(const TableResultRow& row) override;
  void PlayersChanged(const QStringList& players) override;
  void DataFilesDiffer(const QString& player,
                       const QStringList& files) override;
  void SeatProblem(const QString& text) override;
  void SeatProblemOver() override;
  void SeatFailed(const QString& reason) override;

  QWidget* mainWindow_;
  HistoryController* history_;
  TablePlay play_;
  MessageSink showMessage_;
  FileOffer offerFile_;
  QString dataFolder_;
  QString baseTitle_;
  TableDialog* dialog_ = nullptr;
  std::unique_ptr<TableSeat> seat_;
  TableJoining joining_;
  QAction* fingerprintAction_ = nullptr;
  QAction* logAction_ = nullptr;
  QAction* giveUpAction_ = nullptr;
  bool waiting_ = false;
  // The device was at a table when it last closed, and has not joined
  // since.
  bool rejoining_ = false;
  // Player to the last k of theirs shown (kept in the settings).
  QVariantMap shownUpTo_;
  // "<player>/<k>" to where its rows stand in today's file (kept in the
  // settings), so that a restart gives them back their player and check.
  QVariantMap placed_;
  // The rows today's file gave back at this start, and its day.
  int savedRows_ = 0;
  DayClock today_;
  QDate savedDay_;
  // The ready index of the first row in the file of placed_'s day: past
  // midnight the day file starts anew while the history holds on.
  int dayFirstReady_ = 0;
  // Another player's result that waits: its history row.
  QHash<QString, int> waitingRows_;
};

// What became of a result, for the history's "Check" column: "Checked",
// "Void, withheld by Bob"...
QString TableCheckText(const TableResultRow& row);

// Makes the table control of main_window (which owns it), with its menu
// entries beside the history's.
TableControl* AddTable(QWidget* main_window, HistoryController* history,
                       TablePlay play, const WindowContext& context);

}  // namespace vantor
