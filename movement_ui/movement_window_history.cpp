// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// MovementWindow's history: one row per result shown, made from its record:
// the rules set, the texts the rules read, the choices and the result.
#include <utility>

#include "movement_ui/hex_view.h"
#include "movement_ui/movement_options.h"
#include "movement_ui/movement_window.h"
#include "movement_ui/program_record.h"  // made by CMake: vantor_program()
#include "ui_common/history.h"

namespace vantor {
namespace {

// After "Time": the rules set, the six inputs in the order of their boxes,
// the mission and ship size the result used, and the result. Numbers stand
// right-aligned, as on a score sheet.
const HistoryColumn kColumns[] = {
    {QStringLiteral("Rules"),
     QStringLiteral("the rules set, Basic or Standard")},
    {QStringLiteral("Sector"),
     QStringLiteral("the sector on the battle movement display, as typed"),
     true},
    {QStringLiteral("Zone"),
     QStringLiteral("the zone on the map board, as typed (Standard rules)"),
     true},
    {QStringLiteral("Ships"),
     QStringLiteral("the HF size value or number of ships in the Japanese "
                    "formation, as typed (Standard rules)"),
     true},
    {QStringLiteral("Dist to ref"),
     QStringLiteral("the distance to the reference ship, as typed (Standard "
                    "rules)"),
     true},
    {QStringLiteral("Dist to edge"),
     QStringLiteral("the distance to the SZ or SE edge, as typed (Standard "
                    "rules)"),
     true},
    {QStringLiteral("US ships"),
     QStringLiteral("the number of US ships in the VTR, as typed (Standard "
                    "rules)"),
     true},
    {QStringLiteral("Mission"),
     QStringLiteral("the Japanese mission the result used")},
    {QStringLiteral("Ship size"),
     QStringLiteral("the ship size the result used")},
    {QStringLiteral("Die roll"), QStringLiteral("the ten-sided die's roll"),
     true},
    {QStringLiteral("Orders"), QStringLiteral("the movement orders")},
    {QStringLiteral("Hex side"),
     QStringLiteral("0 upper left, then clockwise; none when no side is lit"),
     true},
};

// The lit side 0..5, or "none".
QString LitSideText(int side) {
  return side >= 0 && side < kHexSides ? QString::number(side)
                                       : QStringLiteral("none");
}

}  // namespace

void MovementWindow::CreateHistory(const WindowContext& context) {
  history_ = AddHistory(this, kHelmplotRecord, kColumns, context);
}

void MovementWindow::LogResult(const MovementRecord& record) {
  history_->Append(ResultCells(record));
}

QStringList MovementWindow::ResultCells(const MovementRecord& record) const {
  // Under the Basic rules the record holds the sector alone: the other
  // boxes may still hold text from Standard requests, which this result did
  // not use.
  const MovementTexts& texts = record.texts;
  const auto text = [](const std::string& typed) {
    return QString::fromStdString(typed);
  };
  return {CaptionOf(kRulesOptions, record.rules),
          text(texts.sector),
          text(texts.zone),
          text(texts.japanese_ships),
          text(texts.reference_distance),
          text(texts.edge_distance),
          text(texts.us_ships),
          CaptionOf(kMissionOptions, record.mission),
          CaptionOf(kShipSizeOptions, record.ship_size),
          QString::number(record.shown.die_roll),
          text(record.shown.orders),
          LitSideText(record.shown.facing_side)};
}

}  // namespace vantor
