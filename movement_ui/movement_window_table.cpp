// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The movement window at a shared table: Get Result asks the table, whose
// randomness rolls the dice; the result comes back as the table's record,
// shown and logged as a result alone is.
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <array>
#include <utility>

#include "movement_ui/movement_options.h"
#include "movement_ui/movement_window.h"
#include "ui_common/table.h"

namespace vantor {
namespace {

// The choices as a table's request and record name them.
constexpr std::array<std::pair<RulesSet, const char*>, 2> kRulesNames = {{
    {RulesSet::kBasic, "basic"}, {RulesSet::kStandard, "standard"}}};
constexpr std::array<std::pair<ShipSize, const char*>, 2> kSizeNames = {{
    {ShipSize::kLight, "light"}, {ShipSize::kHeavy, "heavy"}}};
constexpr std::array<std::pair<Mission, const char*>, 2> kMissionNames = {{
    {Mission::kBombardment, "bombardment"},
    {Mission::kAttackTransports, "attack transports"}}};

// The six texts, by their names in a request and a record.
constexpr std::array<std::pair<const char*, std::string MovementTexts::*>, 6>
    kTexts = {{{"sector", &MovementTexts::sector},
               {"zone", &MovementTexts::zone},
               {"japanese_ships", &MovementTexts::japanese_ships},
               {"reference_distance", &MovementTexts::reference_distance},
               {"edge_distance", &MovementTexts::edge_distance},
               {"us_ships", &MovementTexts::us_ships}}};

template <typename Choice, std::size_t N>
const char* NameOf(Choice choice,
                   const std::array<std::pair<Choice, const char*>, N>& names) {
  for (const auto& [c, name] : names) {
    if (c == choice) return name;
  }
  return "";
}

template <typename Choice, std::size_t N>
Choice ChoiceOf(const QJsonValue& value,
                const std::array<std::pair<Choice, const char*>, N>& names) {
  for (const auto& [choice, name] : names) {
    if (value.toString() == QLatin1String(name)) return choice;
  }
  return names[0].first;
}

QJsonObject RequestJson(const MovementRequest& request) {
  QJsonObject json{{"rules", NameOf(request.rules, kRulesNames)},
                   {"ship_size", NameOf(request.ship_size, kSizeNames)},
                   {"mission", NameOf(request.mission, kMissionNames)}};
  for (const auto& [name, text] : kTexts) {
    json.insert(QLatin1String(name),
                QString::fromStdString(request.texts.*text));
  }
  return json;
}

// A record of the table, or the inputs of a request without one yet.
MovementRecord RecordOf(const QJsonObject& record, const QJsonObject& inputs) {
  MovementRecord result;
  const QJsonObject& source = record.isEmpty() ? inputs : record;
  result.rules = ChoiceOf(source.value("rules"), kRulesNames);
  result.ship_size = ChoiceOf(source.value("ship_size"), kSizeNames);
  result.mission = ChoiceOf(source.value("mission"), kMissionNames);
  const QJsonObject texts =
      record.isEmpty() ? inputs : record.value("texts").toObject();
  for (const auto& [name, text] : kTexts) {
    result.texts.*text =
        texts.value(QLatin1String(name)).toString().toStdString();
  }
  for (const QJsonValue roll : record.value("rolls").toArray()) {
    result.rolls.push_back(roll.toInt());
  }
  result.shown.die_roll = record.value("die_roll").toInt();
  result.shown.orders = record.value("orders").toString().toStdString();
  result.shown.facing_side = record.value("facing_side").toInt(-1);
  return result;
}

}  // namespace

void MovementWindow::CreateTable(const WindowContext& context) {
  TablePlay play;
  play.program = QStringLiteral("helmplot");
  play.cells = [this](const TableResultRow& row) {
    QStringList cells = ResultCells(RecordOf(row.record, row.inputs));
    if (row.record.isEmpty()) cells = cells.mid(0, 9);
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
  if (!table_->AtTable()) return false;
  if (!table_->Waiting()) table_->Ask(RequestJson(request));
  return true;
}

}  // namespace vantor
