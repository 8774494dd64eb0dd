// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The "Table" dialog: where a player joins a table and leaves it.
//
// It asks for the broker's address, the table's name, the player's name,
// the broker's password (if it asks one), the table's passphrase and
// whether this device plays or only watches; once at the table it shows
// the table's fingerprint and the players present, and asks to compare
// the fingerprint aloud, and offers a copy of the table's log (a tablet
// has no right-click to reach "Table's Log…"). It is not modal: the player
// keeps the window in view. It remembers the last table in the settings store,
// and the password and passphrase only when the player ticks the box for that.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "ui_common/table/table_plugin.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantor {

class TableDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TableDialog(QWidget* main_window);

  // What the player typed, with the program's part left empty.
  TableJoining Joining() const;
  // Writes what the player typed to the settings store, as they asked.
  void Remember() const;

  // The lines below the fields: what the table says, or why joining
  // failed. The buttons follow whether the device is at a table.
  void ShowStatus(const QString& text);
  void ShowSeated(bool seated, bool joining);

 signals:
  void joinAsked();
  void leaveAsked();
  void saveLogAsked();

 private:
  void Recall();

  QLineEdit* brokerBox_ = nullptr;
  QLineEdit* tableBox_ = nullptr;
  QLineEdit* playerBox_ = nullptr;
  QLineEdit* passwordBox_ = nullptr;
  QLineEdit* passphraseBox_ = nullptr;
  QCheckBox* rememberBox_ = nullptr;
  QRadioButton* playsOption_ = nullptr;
  QRadioButton* watchesOption_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* joinButton_ = nullptr;
  QPushButton* leaveButton_ = nullptr;
  QPushButton* saveLogButton_ = nullptr;
};

}  // namespace vantor
