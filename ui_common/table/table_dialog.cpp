// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/table/table_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace vantor {
namespace {

// Collects what a player types to join a table and passes clicks on Join, Leave and Save on as
// signals, leaving the work to whoever listens. The widgets hold the form's state: Recall fills
// them from QSettings at the end of construction, Joining reads them into a TableJoining, and
// Remember stores that same struct under the same keys. Answers come back through ShowStatus and
// ShowSeated. A click by itself changes no button, so the listener has to call ShowSeated at each
// step of joining and leaving.
constexpr char kGroup[] = "table";

// The parent owns the box. The name becomes its object name, by which findChild can reach it, so
// renaming one affects any lookup by name.
QLineEdit* Box(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

TableDialog::TableDialog(QWidget* main_window) : QDialog(main_window) {
  setObjectName(QStringLiteral("dlgTable"));
  setWindowTitle(QStringLiteral("Table"));
  // Qt's default Tab order follows the order of creation, so the fields are made in the order the
  // form lists them. A new field belongs at its place here as well as in the form.
  brokerBox_ = Box("txtTableBroker", this);
  brokerBox_->setPlaceholderText(QStringLiteral("wss://host:port/"));
  tableBox_ = Box("txtTableName", this);
  playerBox_ = Box("txtTablePlayer", this);
  passwordBox_ = Box("txtTablePassword", this);
  passwordBox_->setEchoMode(QLineEdit::Password);
  passwordBox_->setPlaceholderText(QStringLiteral("if the broker asks one"));
  passphraseBox_ = Box("txtTablePassphrase", this);
  passphraseBox_->setEchoMode(QLineEdit::Password);
  passphraseBox_->setPlaceholderText(
      QStringLiteral("shared by the players, never sent"));
  rememberBox_ = new QCheckBox(
      QStringLiteral("Remember the password and passphrase"), this);
  rememberBox_->setObjectName(QStringLiteral("chkTableRemember"));
  playsOption_ = new QRadioButton(QStringLiteral("Plays"), this);
  playsOption_->setObjectName(QStringLiteral("optTablePlays"));
  playsOption_->setChecked(true);
  watchesOption_ = new QRadioButton(QStringLiteral("Only watches"), this);
  watchesOption_->setObjectName(QStringLiteral("optTableWatches"));

  auto* role = new QHBoxLayout;
  role->addWidget(playsOption_);
  role->addWidget(watchesOption_);
  role->addStretch();
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Broker:"), brokerBox_);
  form->addRow(QStringLiteral("Table:"), tableBox_);
  form->addRow(QStringLiteral("Your name:"), playerBox_);
  form->addRow(QStringLiteral("Password:"), passwordBox_);
  form->addRow(QStringLiteral("Passphrase:"), passphraseBox_);
  form->addRow(QString(), rememberBox_);
  form->addRow(QStringLiteral("This device:"), role);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblTableStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Plain text keeps a status holding, say, "<b>" as it was written. QLabel's default would guess
  // the format and could render it as markup.
  status_->setTextFormat(Qt::PlainText);
  status_->hide();

  auto* buttons = new QDialogButtonBox(this);
  joinButton_ = buttons->addButton(QStringLiteral("Join"),
                                   QDialogButtonBox::AcceptRole);
  joinButton_->setObjectName(QStringLiteral("cmdTableJoin"));
  leaveButton_ = buttons->addButton(QStringLiteral("Leave the Table"),
                                    QDialogButtonBox::DestructiveRole);
  leaveButton_->setObjectName(QStringLiteral("cmdTableLeave"));
  // Only at a table, where there is a log to save.
  saveLogButton_ = buttons->addButton(QStringLiteral("Save the Table's Log"),
                                      QDialogButtonBox::ActionRole);
  saveLogButton_->setObjectName(QStringLiteral("cmdTableSaveLog"));
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("cmdTableClose"));
  // Join and Leave keep the dialog open: it shows what the table says.
  connect(joinButton_, &QPushButton::clicked, this, &TableDialog::joinAsked);
  connect(leaveButton_, &QPushButton::clicked, this, &TableDialog::leaveAsked);
  connect(saveLogButton_, &QPushButton::clicked, this,
          &TableDialog::saveLogAsked);
  // Hiding keeps the dialog and its typed text for the next showing, and leaves a seat or a
  // joining attempt as it is.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  // Wide enough for a fingerprint and an address on one line each.
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
  // Needs every field to exist already, since it writes straight into them.
  Recall();
  ShowSeated(false, false);
}

TableJoining TableDialog::Joining() const {
  TableJoining joining;
  joining.broker = brokerBox_->text().trimmed();
  joining.table = tableBox_->text().trimmed();
  joining.player = playerBox_->text().trimmed();
  joining.password = passwordBox_->text();
  joining.passphrase = passphraseBox_->text();
  joining.plays = playsOption_->isChecked();
  return joining;
}

void TableDialog::Recall() {
  QSettings settings;
  settings.beginGroup(QLatin1String(kGroup));
  brokerBox_->setText(settings.value("broker").toString());
  tableBox_->setText(settings.value("name").toString());
  playerBox_->setText(settings.value("player").toString());
  // Setting one button is enough. The two share a parent, so they exclude each other: a stored
  // plays of false checks this one and clears playsOption_, while true, or no stored value, leaves
  // the constructor's choice standing.
  watchesOption_->setChecked(!settings.value("plays", true).toBool());
  const bool remembered = settings.value("remember", false).toBool();
  rememberBox_->setChecked(remembered);
  if (remembered) {
    passwordBox_->setText(settings.value("password").toString());
    passphraseBox_->setText(settings.value("passphrase").toString());
  }
}

void TableDialog::Remember() const {
  QSettings settings;
  settings.beginGroup(QLatin1String(kGroup));
  const TableJoining joining = Joining();
  settings.setValue("broker", joining.broker);
  settings.setValue("name", joining.table);
  settings.setValue("player", joining.player);
  settings.setValue("plays", joining.plays);
  settings.setValue("remember", rememberBox_->isChecked());
  if (rememberBox_->isChecked()) {
    settings.setValue("password", joining.password);
    settings.setValue("passphrase", joining.passphrase);
  } else {
    // Unticking the box also erases secrets stored by an earlier call; merely skipping the write
    // would leave them in the store.
    settings.remove("password");
    settings.remove("passphrase");
  }
}

void TableDialog::ShowStatus(const QString& text) {
  status_->setText(text);
  status_->setVisible(!text.isEmpty());
}

// Joining counts as busy but not seated: (false, true) locks the fields and Join, enables Leave so
// that the attempt can be given up, and keeps the log button hidden.
void TableDialog::ShowSeated(bool seated, bool joining) {
  // The casts give the braced list a single element type; mixed widget pointers would not let the
  // loop deduce one.
  for (QWidget* field :
       {static_cast<QWidget*>(brokerBox_), static_cast<QWidget*>(tableBox_),
        static_cast<QWidget*>(playerBox_), static_cast<QWidget*>(passwordBox_),
        static_cast<QWidget*>(passphraseBox_),
        static_cast<QWidget*>(playsOption_),
        static_cast<QWidget*>(watchesOption_)}) {
    field->setEnabled(!seated && !joining);
  }
  joinButton_->setEnabled(!seated && !joining);
  leaveButton_->setEnabled(seated || joining);
  saveLogButton_->setVisible(seated);
}

}  // namespace vantor
