// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The gunnery window at a shared table: DRAW and Shuffle ask the table,
// whose randomness deals the card; the card comes back as the table's
// record, shown and logged as a draw alone is. The decks' counts are the
// table's then, carried in each record of this player's stream.
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "gunnery_ui/gunnery_options.h"
#include "gunnery_ui/gunnery_window.h"
#include "table/records/gunnery_records.h"
#include "ui_common/controls.h"
#include "ui_common/table.h"

namespace vantor {
namespace {

// The cells of a draw's choices, as the window names them.
QStringList DrawCells(const GunneryRequest& request) {
  return {QStringLiteral("Draw"), CaptionOf(kShipOptions, request.firing),
          CaptionOf(kShipOptions, request.target),
          CaptionOf(kRangeOptions, request.range),
          QString::fromStdString(request.factor)};
}

}  // namespace

void GunneryWindow::CreateTable(const WindowContext& context) {
  TablePlay play;
  play.program = QLatin1String(kBroadsideAtTable);
  play.cells = [](const TableResultRow& row) {
    const QJsonObject& record = row.record;
    const std::optional<ShipType> shuffled = ShuffledDeckOf(record);
    if (shuffled || IsShuffleRequest(row.inputs)) {
      return QStringList{
          QStringLiteral("Shuffle (pressed)"),
          shuffled ? CaptionOf(kShipOptions, *shuffled) : QString()};
    }
    if (record.isEmpty()) {
      const auto request = DrawRequestOf(row.inputs);
      return request ? DrawCells(*request)
                     : QStringList{QStringLiteral("Draw")};
    }
    const auto draw = DrawRecordOf(record);
    if (!draw) return QStringList{QStringLiteral("Draw")};
    return DrawCells(draw->request)
           << QString::number(draw->card_number) << QString::number(draw->row)
           << QString::number(draw->hull_boxes)
           << QString::fromStdString(draw->special_text);
  };
  play.showOwn = [this](const TableResultRow& row) {
    tableDecks_ = DeckCountsOf(row.record);
    if (const auto draw = DrawRecordOf(row.record)) {
      ShowResultText(hullBoxesBox_, QString::number(draw->hull_boxes));
      ShowResultText(specialBox_, QString::fromStdString(draw->special_text));
      LogDraw(*draw);
    } else if (const auto t = ShuffledDeckOf(row.record)) {
      LogShuffle(*t, ShuffleCause::kPressed);
      ShowDeckLines();
    }
    ShowTurn();
  };
  play.waitingChanged = [this](bool waiting) {
    if (waiting) {
      drawButton_->setEnabled(false);
      shuffleButton_->setEnabled(false);
    } else {
      ShowTurn();
    }
  };
  table_ = AddTable(this, history_, std::move(play), context);
}

bool GunneryWindow::AskTable(const GunneryRequest& request) {
  return table_->AskAtTable(DrawRequestJson(request));
}

bool GunneryWindow::AskTableShuffle() {
  return table_->AskAtTable(ShuffleRequestJson());
}

std::optional<ShipType> GunneryWindow::WaitingDeck() const {
  if (table_ && table_->AtTable()) {
    return tableDecks_ ? WaitingDeckOf(*tableDecks_) : std::nullopt;
  }
  return turn_.WaitingDeck();
}

DeckCount GunneryWindow::DeckCountNow(ShipType t) const {
  if (table_ && table_->AtTable() && tableDecks_) {
    return (*tableDecks_)[Index(t)];
  }
  return turn_.Count(t);
}

bool GunneryWindow::TableWaits() const {
  return table_ && table_->Waiting();
}

}  // namespace vantor
