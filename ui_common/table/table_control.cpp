// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "ui_common/table.h"
#include "ui_common/table/table_dialog.h"
#include "ui_common/table/table_plugin_loader.h"

namespace vantor {
namespace {

// A file in the table folder while the device sits at a table, so that
// the next start knows to ask: one look at the disk, where the settings
// store would cost a start that never joins a table its loading.
constexpr char kSeatedMark[] = "seated";
// Player to the last k of theirs this device has shown: a stream's results
// end in the order of their k, so that tells what a restart shows anew.
// One per player's name at the table, so that two names never share one.
QString ShownKey(const TableJoining& joining) {
  return QStringLiteral("table/shown/") +
         QString::fromLatin1(QUrl::toPercentEncoding(joining.player));
}

QString TableFolder() {
  return QDir(QStandardPaths::writableLocation(
                  QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("tables"));
}

void MarkSeated(bool seated) {
  const QDir folder(TableFolder());
  QFile mark(folder.filePath(QLatin1String(kSeatedMark)));
  if (!seated) {
    mark.remove();
  } else if (folder.mkpath(QStringLiteral("."))) {
    mark.open(QIODevice::WriteOnly);
  }
}

Message TableMessage(const QString& text) {
  return {text, QStringLiteral("Table"), Message::Icon::kWarning};
}

}  // namespace

TableControl::TableControl(QWidget* main_window, HistoryController* history,
                           TablePlay play, const WindowContext& context)
    : QObject(main_window),
      mainWindow_(main_window),
      history_(history),
      play_(std::move(play)),
      showMessage_(context.show_message),
      baseTitle_(main_window->windowTitle()) {
  if (!context.data_files.isEmpty()) {
    dataFolder_ = QFileInfo(context.data_files.first()).absolutePath();
  }
  auto* open = new QAction(QStringLiteral("Table…"), main_window);
  open->setObjectName(QStringLiteral("mnuTable"));
  connect(open, &QAction::triggered, this, &TableControl::ShowDialog);
  history_->AddMenuEntry(open);
  // Shown only while they mean something: at a table, and while this
  // device's result waits.
  fingerprintAction_ =
      new QAction(QStringLiteral("Table's Fingerprint…"), main_window);
  fingerprintAction_->setObjectName(QStringLiteral("mnuTableFingerprint"));
  fingerprintAction_->setVisible(false);
  connect(fingerprintAction_, &QAction::triggered, this,
          &TableControl::ShowFingerprint);
  history_->AddMenuEntry(fingerprintAction_);
  giveUpAction_ = new QAction(QStringLiteral("Give Up the Wait"), main_window);
  giveUpAction_->setObjectName(QStringLiteral("mnuTableGiveUp"));
  giveUpAction_->setVisible(false);
  connect(giveUpAction_, &QAction::triggered, this, &TableControl::GiveUp);
  history_->AddMenuEntry(giveUpAction_);

  // Asked, never joined silently: once the window shows, the dialog opens
  // filled in, saying where the device was.
  rejoining_ = QFile::exists(
      QDir(TableFolder()).filePath(QLatin1String(kSeatedMark)));
  if (rejoining_) {
    QTimer::singleShot(0, this, [this] {
      ShowDialog();
      dialog_->ShowStatus(
          QStringLiteral("This device was at the table \"%1\" when it last "
                         "closed. Press Join to sit there again.")
              .arg(dialog_->Joining().table));
    });
  }
}

// Closing is not leaving: the seat is dropped, and what waits is in the
// table's log for the next start.
TableControl::~TableControl() = default;

bool TableControl::AtTable() const { return seat_ != nullptr; }

bool TableControl::Waiting() const { return waiting_; }

void TableControl::SetBaseTitle(const QString& title) {
  baseTitle_ = title;
  ShowNews(QString());
}

void TableControl::ShowDialog() {
  if (!dialog_) {
    dialog_ = new TableDialog(mainWindow_);
    connect(dialog_, &TableDialog::joinAsked, this, &TableControl::Join);
    connect(dialog_, &TableDialog::leaveAsked, this, &TableControl::Leave);
  }
  dialog_->ShowSeated(seat_ && seat_->IsJoined(), seat_ && !seat_->IsJoined());
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void TableControl::ShowFingerprint() {
  if (!seat_ || !seat_->IsJoined()) {
    showMessage_(mainWindow_, TableMessage(QStringLiteral(
                                  "This device is not at a table.")));
    return;
  }
  showMessage_(mainWindow_,
               {QStringLiteral("The table's fingerprint is %1.\n%2")
                    .arg(seat_->Fingerprint(), PlayersText(seat_->Players())),
                QStringLiteral("Table's Fingerprint")});
}

void TableControl::Join() {
  joining_ = dialog_->Joining();
  joining_.program = play_.program;
  joining_.dataFolder = dataFolder_;
  joining_.tableFolder = TableFolder();
  auto loaded = LoadTablePlugin();
  if (auto* why = std::get_if<QString>(&loaded)) {
    dialog_->ShowStatus(*why);
    return;
  }
  TablePlugin* plugin = std::get<TablePlugin*>(loaded);
  if (auto refusal = plugin->RefuseJoining(joining_)) {
    dialog_->ShowStatus(*refusal);
    return;
  }
  dialog_->Remember();
  QSettings settings;
  MarkSeated(true);
  // Another table, or the same one again after leaving: nothing of it
  // was shown yet.
  if (!std::exchange(rejoining_, false)) settings.remove(ShownKey(joining_));
  shownUpTo_ = settings.value(ShownKey(joining_)).toMap();
  seat_ = plugin->OpenSeat(joining_, *this);
  dialog_->ShowStatus(QStringLiteral("Joining the table \"%1\"…")
                          .arg(joining_.table));
  dialog_->ShowSeated(false, true);
  seat_->Join();
}

void TableControl::Leave() {
  if (seat_) seat_->Leave();
  seat_.reset();
  QSettings settings;
  MarkSeated(false);
  settings.remove(ShownKey(joining_));
  waiting_ = false;
  UpdateWaiting();
  ShowNews(QString());
  if (dialog_) {
    dialog_->ShowStatus(QStringLiteral("This device has left the table."));
    dialog_->ShowSeated(false, false);
  }
}

bool TableControl::Ask(const QJsonObject& inputs) {
  if (!seat_) return false;
  if (!seat_->IsJoined()) {
    showMessage_(mainWindow_, TableMessage(QStringLiteral(
                                  "The device is still joining the table.")));
    return false;
  }
  const auto asked = seat_->Ask(inputs);
  if (const auto* why = std::get_if<QString>(&asked)) {
    showMessage_(mainWindow_, TableMessage(*why));
    return false;
  }
  UpdateWaiting();
  return true;
}

void TableControl::GiveUp() {
  if (seat_) seat_->GiveUp();
  UpdateWaiting();
}

void TableControl::UpdateWaiting() {
  const bool waiting = seat_ && seat_->WaitingK().has_value();
  giveUpAction_->setVisible(waiting);
  fingerprintAction_->setVisible(seat_ && seat_->IsJoined());
  if (waiting) {
    const QStringList whom = seat_->WaitingFor();
    ShowNews(whom.isEmpty()
                 ? QStringLiteral("Waiting for the table…")
                 : QStringLiteral("Waiting for %1…")
                       .arg(whom.join(QStringLiteral(", "))));
  } else if (waiting_) {
    ShowNews(QString());
  }
  if (waiting != waiting_) {
    waiting_ = waiting;
    if (play_.waitingChanged) play_.waitingChanged(waiting);
  }
}

void TableControl::ShowNews(const QString& news) {
  mainWindow_->setWindowTitle(
      news.isEmpty() ? baseTitle_
                     : baseTitle_ + QStringLiteral(" — ") + news);
}

QString TableControl::PlayersText(const QStringList& players) const {
  if (players.isEmpty()) return QStringLiteral("No player is at the table yet.");
  return QStringLiteral("At the table: %1.")
      .arg(players.join(QStringLiteral(", ")));
}

void TableControl::ShowSeatStatus(const QString& fingerprint,
                                  const QStringList& players) {
  if (!dialog_) return;
  dialog_->ShowStatus(
      QStringLiteral("At the table \"%1\". Its fingerprint is %2: read it "
                     "aloud and compare it with every other player's.\n%3")
          .arg(joining_.table, fingerprint, PlayersText(players)));
}

void TableControl::SeatJoined(const QString& fingerprint,
                              const QStringList& players) {
  if (dialog_) dialog_->ShowSeated(true, false);
  ShowSeatStatus(fingerprint, players);
  UpdateWaiting();
  emit seated(fingerprint);
}

void TableControl::ResultChanged(const TableResultRow& row) {
  const bool own = row.player == joining_.player && joining_.plays;
  if (row.check == TableResultRow::Check::kWaiting) {
    UpdateWaiting();
    return;
  }
  // What this device showed before it closed is in the day's file
  // already; what ended while it was away is new.
  if (row.k <= shownUpTo_.value(row.player).toLongLong()) return;
  shownUpTo_.insert(row.player, row.k);
  QSettings().setValue(ShownKey(joining_), shownUpTo_);
  if (own && row.check == TableResultRow::Check::kChecked) {
    if (play_.showOwn) play_.showOwn(row);
  } else if (play_.cells) {
    history_->Append(play_.cells(row));
  }
  UpdateWaiting();
  if (!own) {
    ShowNews(QStringLiteral("%1: %2").arg(
        row.player, play_.cells ? play_.cells(row).value(0) : QString()));
  }
  emit resultShown(row);
}

void TableControl::PlayersChanged(const QStringList& players) {
  if (seat_ && seat_->IsJoined()) ShowSeatStatus(seat_->Fingerprint(), players);
  UpdateWaiting();
}

void TableControl::DataFilesDiffer(const QString& player,
                                   const QStringList& files) {
  const QString text =
      QStringLiteral("This device's data files differ from %1's: %2. The two "
                     "cannot play together; use the same files, or only "
                     "watch.")
          .arg(player, files.join(QStringLiteral(", ")));
  if (dialog_) dialog_->ShowStatus(text);
  showMessage_(mainWindow_, TableMessage(text));
}

void TableControl::SeatProblem(const QString& text) {
  ShowNews(text);
  if (dialog_) dialog_->ShowStatus(text);
}

void TableControl::SeatProblemOver() {
  if (seat_ && seat_->IsJoined()) UpdateWaiting();
  if (!waiting_) ShowNews(QString());
}

void TableControl::SeatFailed(const QString& reason) {
  // The seat is of no use any more; dropped once this call returns.
  QTimer::singleShot(0, this, [this] {
    seat_.reset();
      MarkSeated(false);
    waiting_ = false;
    UpdateWaiting();
    if (dialog_) dialog_->ShowSeated(false, false);
  });
  ShowNews(QString());
  if (dialog_) dialog_->ShowStatus(reason);
  showMessage_(mainWindow_, TableMessage(reason));
}

QString TableResultNote(const TableResultRow& row) {
  QString check;
  switch (row.check) {
    case TableResultRow::Check::kChecked:
      check = row.alone ? QStringLiteral("alone") : QStringLiteral("checked");
      break;
    case TableResultRow::Check::kWaiting:
      check = QStringLiteral("waiting");
      break;
    case TableResultRow::Check::kRefused:
      check = QStringLiteral("refused: ") + row.reason;
      break;
    case TableResultRow::Check::kVoid:
      check = QStringLiteral("void, withheld by ") + row.reason;
      break;
  }
  return QStringLiteral(" (%1, %2)").arg(row.player, check);
}

TableControl* AddTable(QWidget* main_window, HistoryController* history,
                       TablePlay play, const WindowContext& context) {
  return new TableControl(main_window, history, std::move(play), context);
}

}  // namespace vantor
