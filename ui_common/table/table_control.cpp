// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "ui_common/history/history_model.h"
#include "ui_common/history/storage_sync.h"
#include "ui_common/table.h"
#include "ui_common/table/table_dialog.h"
#include "ui_common/table/table_folder.h"
#include "ui_common/table/table_plugin_loader.h"

namespace vantor {
namespace {

// Player to the last k of theirs this device has shown: a stream's results
// end in the order of their k, so that tells what a restart shows anew.
// One per player's name at the table, so that two names never share one.
QString ShownKey(const TableJoining& joining) {
  // A slash in a settings key opens a group, so the name is percent-encoded: "Anna/B" is kept
  // under "table/shown/Anna%2FB". The encoded name is plain ASCII, so fromLatin1 loses nothing.
  return QStringLiteral("table/shown/") +
         QString::fromLatin1(QUrl::toPercentEncoding(joining.player));
}

QString PlacedKey(const TableJoining& joining) {
  return QStringLiteral("table/placed/") +
         QString::fromLatin1(QUrl::toPercentEncoding(joining.player));
}

// The key of a result in waitingRows_ and placed_, such as "Anna/3". k is a number, so the last
// slash parts it from the name even when the name holds slashes, and no such key can meet
// placed_'s own "day" entry.
QString RowKey(const TableResultRow& row) {
  return row.player + u'/' + QString::number(row.k);
}

// The mark is an empty file: that it exists is all it says, so opening it for writing is enough to
// set it. mkpath(".") makes the table folder itself first when it is not there yet.
void MarkSeated(bool seated) {
  const QDir folder(TableFolder());
  QFile mark(folder.filePath(QLatin1String(kSeatedMark)));
  if (!seated) {
    mark.remove();
  } else if (folder.mkpath(QStringLiteral("."))) {
    mark.open(QIODevice::WriteOnly);
  }
  // A page closed after leaving must not ask to join again.
  KeepWrittenFilesInBrowser();
}

Message TableMessage(const QString& text) {
  return {text, QStringLiteral("Table"), Message::Icon::kWarning};
}

}  // namespace

// ShowDialog must come first, since it builds dialog_, which the next statement uses. The table's
// name is read from the dialog's own fields; joining itself waits for the player's press.
void TableControl::AskToJoinAgain() {
  ShowDialog();
  dialog_->ShowStatus(
      QStringLiteral("This device was at the table \"%1\" when it last "
                     "closed. Press Join to sit there again.")
          .arg(dialog_->Joining().table));
}

// Shown only while they mean something: at a table, and while this
// device's result waits.
void TableControl::AddSeatEntries() {
  // The three entries are made together once and kept for later joins, so the first one stands for
  // all: UpdateWaiting too tests only fingerprintAction_ before it touches logAction_. They start
  // hidden, and UpdateWaiting alone brings them out.
  if (fingerprintAction_) return;
  fingerprintAction_ =
      new QAction(QStringLiteral("Table's Fingerprint…"), mainWindow_);
  fingerprintAction_->setObjectName(QStringLiteral("mnuTableFingerprint"));
  fingerprintAction_->setVisible(false);
  connect(fingerprintAction_, &QAction::triggered, this,
          &TableControl::ShowFingerprint);
  history_->AddMenuEntry(fingerprintAction_);
  logAction_ = new QAction(QStringLiteral("Table's Log…"), mainWindow_);
  logAction_->setObjectName(QStringLiteral("mnuTableLog"));
  logAction_->setVisible(false);
  connect(logAction_, &QAction::triggered, this, &TableControl::OfferLog);
  history_->AddMenuEntry(logAction_);
  giveUpAction_ = new QAction(QStringLiteral("Give Up the Wait"), mainWindow_);
  giveUpAction_->setObjectName(QStringLiteral("mnuTableGiveUp"));
  giveUpAction_->setVisible(false);
  connect(giveUpAction_, &QAction::triggered, this, &TableControl::GiveUp);
  history_->AddMenuEntry(giveUpAction_);
}

// Closing is not leaving: the seat is dropped, and what waits is in the
// table's log for the next start.
TableControl::~TableControl() = default;

// A new title also drops the news that stood after the old one, until the next ShowNews.
void TableControl::SetBaseTitle(const QString& title) {
  baseTitle_ = title;
  ShowNews(QString());
}

void TableControl::ShowDialog() {
  // Built at first use and owned by the main window. Seat events can come when no dialog was ever
  // opened, which is why the handlers test dialog_ before they use it.
  if (!dialog_) {
    dialog_ = new TableDialog(mainWindow_);
    connect(dialog_, &TableDialog::joinAsked, this, &TableControl::Join);
    connect(dialog_, &TableDialog::leaveAsked, this, &TableControl::Leave);
    connect(dialog_, &TableDialog::saveLogAsked, this, &TableControl::OfferLog);
  }
  // The two flags are "joined" and "still joining": both false without a seat, and never both
  // true.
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

void TableControl::OfferLog() {
  if (!seat_ || !seat_->IsJoined()) {
    showMessage_(
        mainWindow_,
        TableMessage(QStringLiteral("This device is not at a table.")));
    return;
  }
  // The log is read whole and its bytes handed on, so the player gets a copy as it stands now,
  // while the seat goes on using its own file.
  const QString path = seat_->LogPath();
  QFile log(path);
  if (!log.open(QIODevice::ReadOnly)) {
    showMessage_(mainWindow_,
                 TableMessage(QStringLiteral("The table's log %1 cannot be "
                                             "read: %2")
                                  .arg(QDir::toNativeSeparators(path),
                                       log.errorString())));
    return;
  }
  const QByteArray bytes = log.readAll();
  // Without a file offer the player is told where the log lies instead. An offer that returns
  // nothing has nothing to add, and then no message is shown.
  const std::optional<QString> told =
      offerFile_ ? offerFile_(bytes, QFileInfo(path).fileName())
                 : QStringLiteral("The table's log is %1.")
                       .arg(QDir::toNativeSeparators(path));
  if (told) {
    showMessage_(mainWindow_, {*told, QStringLiteral("Table's Log")});
  }
}

// Until the plugin has loaded and has not refused, a failed attempt only puts its reason in the
// dialog: no mark, no setting and no seat is made. The steps after that run in a fixed order, with
// the seat's own Join last.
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
  AddSeatEntries();
  QSettings settings;
  MarkSeated(true);
  // Another table, or the same one again after leaving: nothing of it
  // was shown yet.
  if (!std::exchange(rejoining_, false)) {
    settings.remove(ShownKey(joining_));
    settings.remove(PlacedKey(joining_));
  }
  // Right after the removal above both maps come back empty, so each player's last shown k reads
  // as 0 and every result from k = 1 on counts as new.
  shownUpTo_ = settings.value(ShownKey(joining_)).toMap();
  placed_ = settings.value(PlacedKey(joining_)).toMap();
  // Rows placed in another day's file are not in today's.
  if (placed_.value(QStringLiteral("day")).toDate() != today_()) {
    placed_.clear();
  }
  placed_.insert(QStringLiteral("day"), today_());
  // When today's file is the one read at the start, its rows lead the history and places count
  // from 0. Otherwise the file starts after what is already there: with 12 ready rows now, the row
  // of ready index 12 has place 0.
  dayFirstReady_ =
      today_() == savedDay_ ? 0 : history_->Model().ReadyCount();
  joining_.afterSaved = AfterWrittenFilesKept;
  seat_ = plugin->OpenSeat(joining_, *this);
  emit atTableChanged(true);
  dialog_->ShowStatus(QStringLiteral("Joining the table \"%1\"…")
                          .arg(joining_.table));
  dialog_->ShowSeated(false, true);
  // Last, because the seat reports back through this object: SeatJoined needs seat_ set, and its
  // status text must come after "Joining the table", not be overwritten by it.
  seat_->Join();
}

void TableControl::Leave() {
  if (seat_) seat_->Leave();
  if (seat_) emit atTableChanged(false);
  seat_.reset();
  QSettings settings;
  MarkSeated(false);
  // Leaving forgets what was shown and where it stands, so a later join starts afresh. Closing the
  // window keeps both, which is how a restart knows its old rows.
  settings.remove(ShownKey(joining_));
  settings.remove(PlacedKey(joining_));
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
  // The answer is either a text saying why not or an accepted request. The result itself does not
  // come back here but later, through ResultChanged.
  const auto asked = seat_->Ask(inputs);
  if (const auto* why = std::get_if<QString>(&asked)) {
    showMessage_(mainWindow_, TableMessage(*why));
    return false;
  }
  UpdateWaiting();
  return true;
}

// True even when Ask was refused: at a table the caller must never fall back on its own random
// source. A second press during a wait asks nothing more.
bool TableControl::AskAtTable(const QJsonObject& inputs) {
  if (!AtTable()) return false;
  if (!Waiting()) Ask(inputs);
  return true;
}

void TableControl::GiveUp() {
  if (seat_) seat_->GiveUp();
  UpdateWaiting();
}

// Brings menu entries, title and DRAW button in line with what the seat says now. It reads the
// state afresh each time, so it can be called after any seat event, however often.
void TableControl::UpdateWaiting() {
  const bool waiting = seat_ && seat_->WaitingK().has_value();
  if (giveUpAction_) giveUpAction_->setVisible(waiting);
  if (fingerprintAction_) {
    fingerprintAction_->setVisible(seat_ && seat_->IsJoined());
    logAction_->setVisible(seat_ && seat_->IsJoined());
  }
  // Told anew on each call, not only at the start of a wait, since the players waited for change
  // as their parts come in.
  if (waiting) {
    const QStringList whom = seat_->WaitingFor();
    ShowNews(whom.isEmpty()
                 ? QStringLiteral("Waiting for the table…")
                 : QStringLiteral("Waiting for %1…")
                       .arg(whom.join(QStringLiteral(", "))));
  } else if (waiting_) {
    // Only when a wait has just ended. Otherwise the title may hold other news, such as a player's
    // result or a problem, which must stay.
    ShowNews(QString());
  }
  // The program hears of changes only. waiting_ is set before the call, so a callback that leads
  // back here finds the new state and is not told twice.
  if (waiting != waiting_) {
    waiting_ = waiting;
    if (play_.waitingChanged) play_.waitingChanged(waiting);
  }
}

// News replaces earlier news and is never added to it; an empty text means none and leaves the
// bare title. newsShown is sent for the empty text too, so that a page's bar is cleared as well.
void TableControl::ShowNews(const QString& news) {
  mainWindow_->setWindowTitle(
      news.isEmpty() ? baseTitle_
                     : baseTitle_ + QStringLiteral(" — ") + news);
  emit newsShown(news);
}

QString TableControl::PlayersText(const QStringList& players) const {
  if (players.isEmpty()) return QStringLiteral("No player is at the table yet.");
  return QStringLiteral("At the table: %1.")
      .arg(players.join(QStringLiteral(", ")));
}

void TableControl::ShowSeatStatus(const QString& fingerprint,
                                  const QStringList& players) {
  if (!dialog_) return;
  // The three texts go in with one arg call: a table or player whose name holds "%2" is then shown
  // as it is, not filled in by a later call.
  dialog_->ShowStatus(
      QStringLiteral("At the table \"%1\". Its fingerprint is %2: read it "
                     "aloud and compare it with every other player's.\n%3")
          .arg(joining_.table, fingerprint, PlayersText(players)));
}

void TableControl::SeatJoined(const QString& fingerprint,
                              const QStringList& players) {
  if (dialog_) dialog_->ShowSeated(true, false);
  history_->ShowTableColumns();
  ShowSeatStatus(fingerprint, players);
  // Also brings out the fingerprint and log entries, since the seat now says it is joined.
  UpdateWaiting();
  emit seated(fingerprint);
}

void TableControl::ResultChanged(const TableResultRow& row) {
  // The name alone is not enough: a device that only watches has no result of its own, even under
  // a name that plays.
  const bool own = row.player == joining_.player && joining_.plays;
  const QString key = RowKey(row);
  // What this device showed before it closed is in the day's file
  // already; what ended while it was away is new.
  if (row.k <= shownUpTo_.value(row.player).toLongLong()) {
    // With 4 as Anna's last shown k, her results 1 to 4 end here and only get their cells back,
    // while 5 goes on as new. A player not in the map reads as 0.
    PlaceAgain(row, key);
    return;
  }
  if (row.check == TableResultRow::Check::kWaiting) {
    // Another player's result shows while it waits; this player's own
    // waits in the title, and shows in the window once it ends.
    if (!own && !waitingRows_.contains(key) && play_.cells) {
      // The row's place is remembered under its key, so a repeated report of the same wait adds no
      // second row and AddRows can later settle this one in place.
      const int at = history_->AppendAtTable(play_.cells(row), true);
      waitingRows_.insert(key, at);
      SetCells(at, row);
    }
    UpdateWaiting();
    return;
  }
  shownUpTo_.insert(row.player, row.k);
  AddRows(row, key);
  // Stored only after AddRows has filled placed_: stored sooner, a restart would know that the
  // result was shown but not where its rows stand.
  QSettings settings;
  settings.setValue(ShownKey(joining_), shownUpTo_);
  settings.setValue(PlacedKey(joining_), placed_);
  UpdateWaiting();
  // After UpdateWaiting, which may set or clear the title and would wipe this news. The check text
  // is lowered to stand in brackets, as in "(void, withheld by Bob)"; it must not be empty, for
  // its first letter is written to.
  if (!own) {
    QString check = TableCheckText(row);
    check[0] = check[0].toLower();
    ShowNews(QStringLiteral("%1: %2 (%3)")
                 .arg(row.player,
                      play_.cells ? play_.cells(row).value(0) : QString(),
                      check));
  }
  emit resultShown(row);
}

void TableControl::AddRows(const TableResultRow& row, const QString& key) {
  const bool own = row.player == joining_.player && joining_.plays;
  const HistoryModel& model = history_->Model();
  if (placed_.value(QStringLiteral("day")).toDate() != today_()) {
    // Past midnight these rows go to the new day's file: where they stand
    // counts from its start, and what stood in the day before is not in it.
    placed_.clear();
    placed_.insert(QStringLiteral("day"), today_());
    dayFirstReady_ = model.ReadyCount();
  }
  // Taken before anything is added: showOwn may log one result as several rows, and all rows from
  // here to the end are then this result's.
  const int first = model.rowCount();
  // Only a checked result of this player's is shown in the window. One that was refused or became
  // void goes on to the last branch and is a row in the history only.
  if (own && row.check == TableResultRow::Check::kChecked) {
    // Shown and logged as a result alone is, in as many rows.
    if (play_.showOwn) play_.showOwn(row);
  } else if (const auto waited = waitingRows_.constFind(key);
             waited != waitingRows_.constEnd()) {
    // Copied out first, since erasing the entry ends the iterator's use.
    const int at = *waited;
    waitingRows_.erase(waited);
    if (play_.cells) history_->Settle(at, play_.cells(row));
    SetCells(at, row);
    // The place in the day's file, not in the history: with dayFirstReady_ at 12, ready index 14
    // is kept as 2.
    placed_.insert(key, QVariantList{model.ReadyIndex(at) - dayFirstReady_});
    return;
  } else if (play_.cells) {
    history_->AppendAtTable(play_.cells(row), false);
  }
  QVariantList placed;
  for (int at = first; at < model.rowCount(); ++at) {
    SetCells(at, row);
    placed.append(model.ReadyIndex(at) - dayFirstReady_);
  }
  placed_.insert(key, placed);
}

void TableControl::PlaceAgain(const TableResultRow& row, const QString& key) {
  // Today's file gave the rows back in the order they were saved; a row
  // is only trusted to be this result's if its first cell says so.
  const HistoryModel& model = history_->Model();
  const QString first = play_.cells ? play_.cells(row).value(0) : QString();
  const QVariantList placed = placed_.value(key).toList();
  for (const QVariant& at : placed) {
    const int index = at.toInt();
    // Only rows read back at this start can be meant. With 5 of them, places 0 to 4 are looked at;
    // any other place is passed over.
    if (index < 0 || index >= savedRows_) continue;
    const QString shown = model.Row(index).value(1);
    // Either text may be the beginning of the other, so a cell saved shorter or longer still
    // matches. Empty texts are ruled out first because an empty text begins every other and would
    // match any row.
    if (first.isEmpty() || shown.isEmpty() ||
        !(shown.startsWith(first) || first.startsWith(shown))) {
      continue;
    }
    SetCells(index, row);
  }
}

void TableControl::SetCells(int history_row, const TableResultRow& row) {
  const QString check = TableCheckText(row);
  // "Refused" alone does not say why, so a refusal hands on its reason as the last text; the other
  // outcomes repeat the check.
  history_->SetTableCells(
      history_row, row.player, check,
      row.check == TableResultRow::Check::kRefused ? row.reason : check);
}

void TableControl::PlayersChanged(const QStringList& players) {
  // Before the seat is joined the dialog keeps its "Joining the table" line.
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
  // UpdateWaiting puts the waiting title back if a result still waits. With nothing waiting it
  // leaves the title alone, so the problem's text has to be cleared here.
  if (!waiting_) ShowNews(QString());
}

void TableControl::SeatFailed(const QString& reason) {
  // The seat is of no use any more; dropped once this call returns.
  QTimer::singleShot(0, this, [this] {
    // The seat is what calls SeatFailed, so destroying it inside that call would pull it from
    // under its own running code. With this object as the timer's context, the step is dropped if
    // the control is destroyed first.
    seat_.reset();
    MarkSeated(false);
    emit atTableChanged(false);
    waiting_ = false;
    UpdateWaiting();
    if (dialog_) dialog_->ShowSeated(false, false);
  });
  ShowNews(QString());
  if (dialog_) dialog_->ShowStatus(reason);
  showMessage_(mainWindow_, TableMessage(reason));
}

// row.reason depends on the outcome: for a void result it is the name put after "withheld by", for
// a refused one the text SetCells shows. A new Check value needs its own case here, since
// ResultChanged relies on a text that is not empty.
QString TableCheckText(const TableResultRow& row) {
  switch (row.check) {
    case TableResultRow::Check::kChecked:
      return row.alone ? QStringLiteral("Unchecked, played alone")
                       : QStringLiteral("Checked");
    case TableResultRow::Check::kWaiting:
      return QStringLiteral("Waiting for its elements");
    case TableResultRow::Check::kRefused:
      return QStringLiteral("Refused");
    case TableResultRow::Check::kVoid:
      return QStringLiteral("Void, withheld by ") + row.reason;
  }
  return QString();
}

}  // namespace vantor
