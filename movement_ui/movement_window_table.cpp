// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The movement window at a shared table: Get Result asks the table, whose
// randomness rolls the dice; the result comes back as the table's record,
// shown and logged as a result alone is.
#include <QJsonObject>
#include <QPushButton>
#include <optional>
#include <utility>

#include "movement_ui/movement_options.h"
#include "movement_ui/movement_window.h"
#include "table/records/movement_records.h"
#include "ui_common/table.h"

namespace vantor {
namespace {

// A history row's cells of the request: the rules, the six texts, the
// mission and the ship size. The die roll, orders and lit side after them
// are the result's.
constexpr qsizetype kRequestCells = 9;

// A record of the table; without one yet (the result waits, or was
// refused or void), the request's choices and texts, with no result.
MovementRecord RecordOf(const QJsonObject& record, const QJsonObject& inputs) {
  if (!record.isEmpty()) {
    if (std::optional<MovementRecord> read = MovementRecordOf(record)) {
      return *std::move(read);
    }
  }
  const MovementRequest request =
      MovementRequestOf(inputs).value_or(MovementRequest{});
  MovementRecord asked;
  asked.rules = request.rules;
  asked.texts = request.texts;
  asked.ship_size = request.ship_size;
  asked.mission = request.mission;
  asked.shown.facing_side = -1;  // no side lit
  return asked;
}

}  // namespace

void MovementWindow::CreateTable(const WindowContext& context) {
  TablePlay play;
  play.program = QLatin1String(kHelmplotAtTable);
  play.cells = [this](const TableResultRow& row) {
    QStringList cells = ResultCells(RecordOf(row.record, row.inputs));
    if (row.record.isEmpty()) cells = cells.mid(0, kRequestCells);
    return cells;
  };
  play.showOwn = [this](const TableResultRow& row) {
    const MovementRecord record = RecordOf(row.record, row.inputs);
    ShowResult(record);
    LogResult(record);
  };
  play.waitingChanged = [this](bool waiting) {
    getResultButton_->setEnabled(!waiting);
  };
  table_ = AddTable(this, history_, std::move(play), context);
}

bool MovementWindow::AskTable(const MovementRequest& request) {
  return table_->AskAtTable(MovementRequestJson(request));
}

}  // namespace vantor
