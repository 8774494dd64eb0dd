// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/testing/table_driver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "ui_common/history.h"
#include "ui_common/history/history_model.h"
#include "ui_common/history/history_window.h"
#include "ui_common/table.h"
#include "ui_common/table/table_dialog.h"

namespace vantor::testing {
namespace {

// Finds a control of the open "Table" dialog by its objectName. While Dialog() is still null the
// result is null with no failure recorded; a dialog that lacks the control does record one.
// Callers test the pointer either way.
template <class Control>
Control* InDialog(QWidget* main_window, const char* name) {
  TableControl* table = TableOf(main_window);
  if (table == nullptr || table->Dialog() == nullptr) return nullptr;
  auto* control = table->Dialog()->findChild<Control*>(QLatin1String(name));
  if (control == nullptr) ADD_FAILURE() << "the dialog has no " << name;
  return control;
}

}  // namespace

// HOME is read into before_ ahead of the body that overwrites it. The variable belongs to the
// whole process, so each main window of the test sees the new folder from here on.
PrivateHome::PrivateHome() : before_(qgetenv("HOME")) {
  EXPECT_TRUE(folder_.isValid());
  qputenv("HOME", folder_.path().toUtf8());
}

// HOME is put back before the members go, so it does not name the temporary folder while that is
// being removed. Each object restores what it found, so nested ones have to end in reverse order
// of their creation.
PrivateHome::~PrivateHome() { qputenv("HOME", before_); }

// ADD_FAILURE does not end the test, so the null reaches the caller, which has to return early
// itself.
TableControl* TableOf(QWidget* main_window) {
  auto* table = main_window->findChild<TableControl*>();
  if (table == nullptr) ADD_FAILURE() << "the window has no table";
  return table;
}

// Returns as soon as Join is clicked, without waiting for an answer; SitAtOneTable and
// SitAtRemoteTable poll TableStatus for the outcome.
void JoinTable(QWidget* main_window, const TableSeatTyped& seat) {
  TableControl* table = TableOf(main_window);
  if (table == nullptr) return;
  // This comes before the typing because InDialog finds nothing, and says nothing, while there is
  // no dialog.
  table->ShowDialog();
  const auto type = [&](const char* name, const QString& text) {
    if (auto* box = InDialog<QLineEdit>(main_window, name)) {
      // As pasted: a control character cannot be typed.
      box->clear();
      // insert() adds at the cursor, so without the clear() a second join would run its text into
      // the first one's.
      box->insert(text);
    }
  };
  // The slash is added to whatever the URL holds: one without a path is typed with a closing
  // slash, one that already ends in a slash gets two.
  type("txtTableBroker", seat.broker.toString() + u'/');
  type("txtTableName", seat.table);
  type("txtTablePlayer", seat.player);
  type("txtTablePassword", seat.password);
  type("txtTablePassphrase", seat.passphrase);
  if (auto* join = InDialog<QPushButton>(main_window, "cmdTableJoin")) {
    join->click();
  }
}

// Empty also while no dialog exists, so a wait that polls this simply goes on until its time is
// up.
QString TableStatus(QWidget* main_window) {
  auto* status = InDialog<QLabel>(main_window, "lblTableStatus");
  return status ? status->text() : QString();
}

void CloseTableDialog(QWidget* main_window) {
  if (auto* close = InDialog<QPushButton>(main_window, "cmdTableClose")) {
    close->click();
  }
}

// Takes two passes, since the first player cannot see the others before they have joined: the
// first pass waits for each player's own fingerprint, the second for the full list. The time limit
// holds for each wait, so two players can take up to four times 20 seconds.
bool SitAtOneTable(const QUrl& broker,
                   std::initializer_list<TablePlayer> players) {
  constexpr int kWaitMs = 20'000;
  QStringList names;
  for (const TablePlayer& player : players) names << player.name;
  // The dialog names them in the log's order, by name.
  names.sort();
  // For players "Cid" and "Ann" this is "At the table: Ann, Cid."; the full stop keeps a list that
  // goes on after the last expected name from matching. The sort is case-sensitive, so "bob" would
  // stand after "Cid".
  const QString all =
      QStringLiteral("At the table: %1.").arg(names.join(QStringLiteral(", ")));
  for (const TablePlayer& player : players) {
    JoinTable(player.window, {broker, QStringLiteral("Friday"), player.name,
                              player.name + QStringLiteral("-password"),
                              QStringLiteral("Three ships at dawn")});
    // qWaitFor keeps the event loop running, so the windows that joined earlier go on working
    // meanwhile.
    if (!QTest::qWaitFor(
            [&] {
              return TableStatus(player.window).contains("Its fingerprint is");
            },
            kWaitMs)) {
      ADD_FAILURE() << player.name.toStdString() << " did not join: "
                    << TableStatus(player.window).toStdString();
      return false;
    }
    EXPECT_TRUE(TableStatus(player.window)
                    .contains("read it aloud and compare it with every other "
                              "player's"));
  }
  for (const TablePlayer& player : players) {
    if (!QTest::qWaitFor(
            [&] { return TableStatus(player.window).contains(all); },
            kWaitMs)) {
      ADD_FAILURE() << player.name.toStdString() << " sees "
                    << TableStatus(player.window).toStdString();
      // Returning here leaves this dialog, and those of the players after it, open.
      return false;
    }
    CloseTableDialog(player.window);
  }
  // Each commits to the others' streams once their joins are in.
  QTest::qWait(500);
  // The pause before this is a fixed time and not a check: true means that everyone was seen at
  // the table, not that the commitments have arrived.
  return true;
}

RemoteTable RemoteTableOfEnvironment() {
  RemoteTable table{QUrl(qEnvironmentVariable("VANTOR_TABLE_BROKER")),
                    qEnvironmentVariable("VANTOR_TABLE_OTHER")};
  if (table.broker.isEmpty() || table.other.isEmpty()) {
    ADD_FAILURE() << "VANTOR_TABLE_BROKER and VANTOR_TABLE_OTHER name no "
                     "broker and player";
    // An empty broker is the one sign of "no table" that SitAtRemoteTable looks at, so it is
    // cleared even when only the other player's name is missing.
    table.broker.clear();
  }
  return table;
}

bool SitAtRemoteTable(QWidget* main_window, const RemoteTable& table,
                      const QString& player, int wait_ms) {
  // Adds no failure here, as RemoteTableOfEnvironment records one when it hands out an empty
  // broker.
  if (table.broker.isEmpty()) return false;
  JoinTable(main_window, {table.broker, QStringLiteral("Friday"), player,
                          player + QStringLiteral("-password"),
                          QStringLiteral("Three ships at dawn")});
  // Exactly these two players are expected: a third at the table would change the sentence, and
  // the wait would run out.
  QStringList names{player, table.other};
  names.sort();
  const QString all =
      QStringLiteral("At the table: %1.").arg(names.join(QStringLiteral(", ")));
  if (!QTest::qWaitFor(
          [&] {
            // Read once per poll, so that both conditions are tested against the same text.
            const QString said = TableStatus(main_window);
            return said.contains("Its fingerprint is") && said.contains(all);
          },
          wait_ms)) {
    ADD_FAILURE() << player.toStdString() << " did not sit with "
                  << table.other.toStdString() << ": "
                  << TableStatus(main_window).toStdString();
    return false;
  }
  CloseTableDialog(main_window);
  return true;
}

// Does nothing unless the variable is set. A folder or picture that cannot be written does not
// fail the test, and a picture of the same name is replaced.
void KeepPicture(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("TABLE_UI_SCREENSHOTS");
  if (folder.isEmpty() || widget == nullptr) return;
  QDir().mkpath(folder);
  widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QWidget* ShownTableDialog(QWidget* main_window) {
  TableControl* table = TableOf(main_window);
  if (table == nullptr) return nullptr;
  table->ShowDialog();
  // A dialog that is not exposed in time records a failure but is still returned.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(table->Dialog()));
  return table->Dialog();
}

// Gives null without a failure when the window has no history controller. The history window is
// looked up only after ShowWindow(), because it is built the first time it opens.
QWidget* ShownHistory(QWidget* main_window) {
  auto* history = main_window->findChild<HistoryController*>();
  if (history == nullptr) return nullptr;
  history->ShowWindow();
  auto* window = main_window->findChild<HistoryWindow*>();
  EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
  return window;
}

// Read from the history's rows, as its window shows them: with two main
// windows taking turns at being active, Ctrl+H is no way to read them.
bool HistoryHasRow(QWidget* main_window, const QString& first) {
  auto* history = main_window->findChild<HistoryController*>();
  if (history == nullptr) return false;
  const HistoryModel& rows = history->Model();
  for (int row = 0; row < rows.rowCount(); ++row) {
    // Cell 0 is the time, so 1 is the first program cell. value() gives an empty string for a row
    // that is too short instead of reading past its end.
    if (rows.Row(row).value(1) == first) return true;
  }
  return false;
}

bool HistoryHasTableRow(QWidget* main_window, const QString& first,
                        const QString& player, const QString& check) {
  return TableRowsOf(main_window, first, player, check) > 0;
}

int TableRowsOf(QWidget* main_window, const QString& first,
                const QString& player, const QString& check) {
  auto* history = main_window->findChild<HistoryController*>();
  if (history == nullptr) return 0;
  const HistoryModel& rows = history->Model();
  const auto player_at = rows.Columns().indexOf("Player");
  const auto check_at = rows.Columns().indexOf("Check");
  // "Player" has to stand after the saved columns: with four of them, index 5 passes and index 2
  // does not. A missing column gives -1 and ends here too.
  if (player_at < rows.SavedColumnCount() || check_at < 0) return 0;
  int found = 0;
  for (int row = 0; row < rows.rowCount(); ++row) {
    const QStringList& cells = rows.Row(row);
    // The comparison counts as 1 or 0; all three cells must match exactly, including case.
    found += cells.value(1) == first && cells.value(player_at) == player &&
             cells.value(check_at) == check;
  }
  return found;
}

}  // namespace vantor::testing
