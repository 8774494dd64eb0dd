// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A main window's table (ui_common/table.h) driven as a player drives it:
// the "Table" dialog filled in and Join pressed, what it says read back,
// and the history's rows searched, for the tests that put two windows at
// one table.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <initializer_list>

#include "common/testing/test_only.h"

class QWidget;

namespace vantor {
class TableControl;
}

namespace vantor::testing {

// A home of the test's own while it lives: the table's folder (its logs
// and chain seeds) is under it, never the user's, and two tests running
// at once never share one. Another device is another PrivateHome.
class PrivateHome {
 public:
  PrivateHome();
  ~PrivateHome();
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

 private:
  QTemporaryDir folder_;
  QByteArray before_;
};

struct TableSeatTyped {
  QUrl broker;
  QString table;
  QString player;
  QString password;
  QString passphrase;
};

// The window's table control; a test failure when there is none.
TableControl* TableOf(QWidget* main_window);
// Opens the dialog, pastes each text into its box and presses Join.
void JoinTable(QWidget* main_window, const TableSeatTyped& seat);
// What the dialog says below its fields.
QString TableStatus(QWidget* main_window);
// Presses Close, as a player does once the fingerprints were compared.
void CloseTableDialog(QWidget* main_window);
// Each window joins the table "Friday" in turn, as its player, with the
// password "<player>-password" and one passphrase, and waits (bounded)
// until every one sees all players there and its dialog says to compare
// the fingerprint; then each closes its dialog, and the table has a
// moment to exchange commitments. False, with a test failure, if not.
struct TablePlayer {
  QWidget* window;
  QString name;
};
bool SitAtOneTable(const QUrl& broker, std::initializer_list<TablePlayer> players);

// A table whose broker and other player are elsewhere, as a process test
// names them to a window's test under Wine (which hands no QT_ variable
// on): VANTOR_TABLE_BROKER, the broker's ws:// URL, and
// VANTOR_TABLE_OTHER, the player there.
struct RemoteTable {
  QUrl broker;
  QString other;
};
// The table the environment names; a test failure, and an empty broker,
// when it names none.
RemoteTable RemoteTableOfEnvironment();
// Joins main_window to the remote table "Friday" as `player`, with the
// password "<player>-password" and one passphrase, and waits at most
// wait_ms until the dialog gives the fingerprint with both players there;
// then closes the dialog. False, with a test failure, if not.
bool SitAtRemoteTable(QWidget* main_window, const RemoteTable& table,
                      const QString& player, int wait_ms);

// With TABLE_UI_SCREENSHOTS naming a folder, keeps a picture of the
// widget there as <name>.png, for a person to look at.
void KeepPicture(QWidget* widget, const QString& name);
// The table's dialog and the history window of main_window, shown.
QWidget* ShownTableDialog(QWidget* main_window);
QWidget* ShownHistory(QWidget* main_window);

// A history row whose first program cell (after "Time") is `first`.
bool HistoryHasRow(QWidget* main_window, const QString& first);
// A history row of the table's: its first program cell, then its
// "Player" and "Check" cells.
bool HistoryHasTableRow(QWidget* main_window, const QString& first,
                        const QString& player, const QString& check);
// How many such rows the history holds.
int TableRowsOf(QWidget* main_window, const QString& first,
                const QString& player, const QString& check);

}  // namespace vantor::testing
