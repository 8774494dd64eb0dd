// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The gunnery window at a shared table: DRAW and Shuffle ask the table,
// whose randomness deals the card; the card comes back as the table's
// record, shown and logged as a draw alone is. The decks' counts are the
// table's then, carried in each record of this player's stream.
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "gunnery_ui/gunnery_options.h"
#include "gunnery_ui/gunnery_window.h"
#include "ui_common/controls.h"
#include "ui_common/table.h"

namespace vantor {
namespace {

// The range bands as a table's request names them.
constexpr std::array<const char*, kRangeBands> kRangeNames = {
    "short", "medium", "long"};

std::optional<ShipType> ShipOf(const QJsonValue& value) {
  for (const ShipType t : kAllShipTypes) {
    if (value.toString() == QLatin1String(Abbreviation(t))) return t;
  }
  return std::nullopt;
}

std::optional<RangeBand> RangeOf(const QJsonValue& value) {
  for (const RangeBand r : kAllRangeBands) {
    if (value.toString() == QLatin1String(kRangeNames[Index(r)])) return r;
  }
  return std::nullopt;
}

QJsonObject RequestJson(const GunneryRequest& request) {
  return {{"firing", Abbreviation(request.firing)},
          {"target", Abbreviation(request.target)},
          {"range", kRangeNames[Index(request.range)]},
          {"factor", QString::fromStdString(request.factor)}};
}

// A draw's record as the window's own, or nothing for a shuffle.
std::optional<DrawRecord> DrawOf(const QJsonObject& record) {
  const QJsonObject request = record.value("request").toObject();
  const auto firing = ShipOf(request.value("firing"));
  const auto target = ShipOf(request.value("target"));
  const auto range = RangeOf(request.value("range"));
  if (!firing || !target || !range) return std::nullopt;
  DrawRecord draw;
  draw.request = {*firing, *target, *range,
                  request.value("factor").toString().toStdString()};
  draw.card_number = static_cast<std::int16_t>(record.value("card").toInt());
  draw.row = record.value("row").toInt();
  draw.hull_boxes =
      static_cast<std::int16_t>(record.value("hull_boxes").toInt());
  draw.special_text = record.value("special").toString().toStdString();
  const QJsonObject deck = record.value("deck").toObject();
  draw.deck.dealt = deck.value("dealt").toInt();
  draw.deck.waits_for_shuffle = deck.value("waits").toBool();
  return draw;
}

// The four decks' counts a record leaves.
std::array<DeckCount, kShipTypes> DecksOf(const QJsonObject& record) {
  std::array<DeckCount, kShipTypes> counts{};
  const QJsonArray decks = record.value("decks").toArray();
  for (const ShipType t : kAllShipTypes) {
    const QJsonObject deck = decks.at(qsizetype(Index(t))).toObject();
    counts[Index(t)].dealt = deck.value("dealt").toInt();
    counts[Index(t)].waits_for_shuffle = deck.value("waits").toBool();
  }
  return counts;
}

// The deck that waits for Shuffle, if any.
std::optional<ShipType> WaitingDeckOf(
    const std::array<DeckCount, kShipTypes>& counts) {
  for (const ShipType t : kAllShipTypes) {
    if (counts[Index(t)].waits_for_shuffle) return t;
  }
  return std::nullopt;
}

}  // namespace

void GunneryWindow::CreateTable(const WindowContext& context) {
  TablePlay play;
  play.program = QStringLiteral("broadside");
  play.cells = [](const TableResultRow& row) {
    const QJsonObject& record = row.record;
    if (record.contains("shuffle") || row.inputs.value("shuffle").toBool()) {
      const auto t = ShipOf(record.value("shuffle"));
      return QStringList{QStringLiteral("Shuffle (pressed)"),
                         t ? CaptionOf(kShipOptions, *t) : QString()};
    }
    const auto draw = DrawOf(record.isEmpty()
                                 ? QJsonObject{{"request", row.inputs}}
                                 : record);
    if (!draw) return QStringList{QStringLiteral("Draw")};
    QStringList cells{QStringLiteral("Draw"),
                      CaptionOf(kShipOptions, draw->request.firing),
                      CaptionOf(kShipOptions, draw->request.target),
                      CaptionOf(kRangeOptions, draw->request.range),
                      QString::fromStdString(draw->request.factor)};
    if (!record.isEmpty()) {
      cells << QString::number(draw->card_number) << QString::number(draw->row)
            << QString::number(draw->hull_boxes)
            << QString::fromStdString(draw->special_text);
    }
    return cells;
  };
  play.showOwn = [this](const TableResultRow& row) {
    tableDecks_ = DecksOf(row.record);
    if (const auto draw = DrawOf(row.record)) {
      ShowResultText(hullBoxesBox_, QString::number(draw->hull_boxes));
      ShowResultText(specialBox_, QString::fromStdString(draw->special_text));
      LogDraw(*draw);
    } else if (const auto t = ShipOf(row.record.value("shuffle"))) {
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
  if (!table_->AtTable()) return false;
  if (table_->Waiting()) return true;
  table_->Ask(RequestJson(request));
  return true;
}

bool GunneryWindow::AskTableShuffle() {
  if (!table_->AtTable()) return false;
  if (table_->Waiting()) return true;
  table_->Ask({{"shuffle", true}});
  return true;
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
