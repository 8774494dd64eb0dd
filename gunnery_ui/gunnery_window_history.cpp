// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The gunnery window's history: a row for every draw and every shuffle, in
// the order they happened, and one line per deck above the table.
#include <utility>

#include "gunnery_ui/gunnery_options.h"
#include "gunnery_ui/gunnery_window.h"
#include "gunnery_ui/program_record.h"  // made by CMake: vantor_program()
#include "ui_common/history.h"

namespace vantor {
namespace {

// After "Time": what happened, the three options and the factor of a draw,
// the card and row it used, and what it showed. Numbers stand right-aligned,
// as on a score sheet.
const HistoryColumn kColumns[] = {
    {QStringLiteral("Event"),
     QStringLiteral("a draw, or a shuffle of a deck and what caused it")},
    {QStringLiteral("Firing"),
     QStringLiteral("the firing ship type, whose deck dealt the card or was "
                    "shuffled")},
    {QStringLiteral("Target"), QStringLiteral("the target ship type")},
    {QStringLiteral("Range"), QStringLiteral("the target range band")},
    {QStringLiteral("Factor"), QStringLiteral("the gunnery factor as typed"),
     true},
    {QStringLiteral("Card"),
     QStringLiteral("the number of the card dealt, 1 to 30, as in its card "
                    "file"),
     true},
    {QStringLiteral("Row"),
     QStringLiteral("the card's row chosen by the gunnery factor"), true},
    {QStringLiteral("Hull boxes"), QStringLiteral("the hull boxes hit"), true},
    {QStringLiteral("Special damage"),
     QStringLiteral("the card's special damage text")},
};

// "7 dealt, reshuffles by itself after 22 more draws".
QString DeckProgress(int dealt, int draws_left) {
  return QStringLiteral("%1 dealt, reshuffles by itself after %2 more %3")
      .arg(dealt)
      .arg(draws_left)
      .arg(draws_left == 1 ? QStringLiteral("draw") : QStringLiteral("draws"));
}

}  // namespace

void GunneryWindow::CreateHistory(const WindowContext& context) {
  history_ = AddHistory(this, kBroadsideRecord, kColumns, context);
}

void GunneryWindow::LogShuffle(ShipType t, ShuffleCause cause) {
  QString event;
  switch (cause) {
    case ShuffleCause::kOpening:
      event = QStringLiteral("Shuffle (opening)");
      break;
    case ShuffleCause::kPressed:
      event = QStringLiteral("Shuffle (pressed)");
      break;
    case ShuffleCause::kAfter29Draws:
      event = QStringLiteral("Shuffle (after 29 draws)");
      break;
  }
  history_->Append({event, CaptionOf(kShipOptions, t)});
}

void GunneryWindow::LogDraw(const DrawRecord& record) {
  const GunneryRequest& request = record.request;
  history_->Append(
      {QStringLiteral("Draw"), CaptionOf(kShipOptions, request.firing),
       CaptionOf(kShipOptions, request.target),
       CaptionOf(kRangeOptions, request.range),
       QString::fromStdString(request.factor),
       QString::number(record.card_number), QString::number(record.row),
       QString::number(record.hull_boxes),
       QString::fromStdString(record.special_text)});
  // The deck shuffled itself at the end of the draw.
  if (record.DeckShuffledItself()) {
    LogShuffle(request.firing, ShuffleCause::kAfter29Draws);
  }
  ShowDeckLines();
}

void GunneryWindow::ShowDeckLines() {
  QStringList lines;
  for (ShipType t : kAllShipTypes) {
    const DeckCount count = DeckCountNow(t);
    lines.append(CaptionOf(kShipOptions, t) + QStringLiteral(": ") +
                 DeckProgress(count.dealt, count.DrawsBeforeReshuffle()));
  }
  history_->SetStatusLines(lines);
}

}  // namespace vantor
