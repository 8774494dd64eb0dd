// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/records/movement_records.h"

#include <QJsonArray>
#include <QString>
#include <array>
#include <string>
#include <utility>

#include "table/records/json_names.h"

namespace vantor {
namespace {

using records::ChoiceNamed;
using records::ChoiceNames;
using records::NameOf;
using records::WholeNumberOf;

// Turns movement requests and records into JSON and back. Both directions share the same name
// tables, so a name changed here changes what is written and also what can still be read. Choices
// go through NameOf and ChoiceNamed, and the six texts through kTexts, whose member pointers let
// one loop serve all of them. The request reader lets a text be missing, while the record reader
// wants every field present with its right type. MovementStateOf builds on the record reader and
// keeps only the shown result.
constexpr ChoiceNames<RulesSet, 2> kRulesNames = {
    {{RulesSet::kBasic, "basic"}, {RulesSet::kStandard, "standard"}}};
constexpr ChoiceNames<ShipSize, 2> kSizeNames = {
    {{ShipSize::kLight, "light"}, {ShipSize::kHeavy, "heavy"}}};
constexpr ChoiceNames<Mission, 2> kMissionNames = {
    {{Mission::kBombardment, "bombardment"},
     {Mission::kAttackTransports, "attack transports"}}};

// The six texts, by their names in a request and a record.
constexpr std::array<std::pair<const char*, std::string MovementTexts::*>, 6>
    kTexts = {{{"sector", &MovementTexts::sector},
               {"zone", &MovementTexts::zone},
               {"japanese_ships", &MovementTexts::japanese_ships},
               {"reference_distance", &MovementTexts::reference_distance},
               {"edge_distance", &MovementTexts::edge_distance},
               {"us_ships", &MovementTexts::us_ships}}};

// Serves both shapes: a request passes its top-level object, so the texts lie beside the choices,
// while a record passes a separate object that is nested under "texts".
void InsertTexts(QJsonObject& json, const MovementTexts& texts) {
  for (const auto& [name, text] : kTexts) {
    json.insert(QLatin1String(name), QString::fromStdString(texts.*text));
  }
}

}  // namespace

// A value without an entry in its table comes out as "", which the readers then refuse, so a new
// enumerator needs its name in the table too.
const char* RulesSetName(RulesSet rules) { return NameOf(rules, kRulesNames); }
const char* ShipSizeName(ShipSize ship_size) {
  return NameOf(ship_size, kSizeNames);
}
const char* MissionName(Mission mission) {
  return NameOf(mission, kMissionNames);
}

// A missing value or one that is not a string compares as an empty string, which matches no name
// and so gives nothing.
std::optional<RulesSet> RulesSetNamed(const QJsonValue& name) {
  return ChoiceNamed(name, kRulesNames);
}
std::optional<ShipSize> ShipSizeNamed(const QJsonValue& name) {
  return ChoiceNamed(name, kSizeNames);
}
std::optional<Mission> MissionNamed(const QJsonValue& name) {
  return ChoiceNamed(name, kMissionNames);
}

QJsonObject MovementRequestJson(const MovementRequest& request) {
  QJsonObject json{{"rules", RulesSetName(request.rules)},
                   {"ship_size", ShipSizeName(request.ship_size)},
                   {"mission", MissionName(request.mission)}};
  InsertTexts(json, request.texts);
  return json;
}

std::optional<MovementRequest> MovementRequestOf(const QJsonObject& request) {
  const auto rules = RulesSetNamed(request.value("rules"));
  const auto ship_size = ShipSizeNamed(request.value("ship_size"));
  const auto mission = MissionNamed(request.value("mission"));
  if (!rules || !ship_size || !mission) return std::nullopt;
  // The texts start empty and the loop fills them. A missing key, or a value that is not text,
  // leaves its box empty instead of refusing the request.
  MovementRequest read{*rules, *ship_size, *mission, {}};
  for (const auto& [name, text] : kTexts) {
    read.texts.*text =
        request.value(QLatin1String(name)).toString().toStdString();
  }
  return read;
}

QJsonObject MovementRecordJson(const MovementRecord& record) {
  QJsonObject texts;
  InsertTexts(texts, record.texts);
  QJsonArray rolls;
  for (const int roll : record.rolls) rolls.append(roll);
  // The shown result is spread over the top level as three fields, not nested. The order written
  // here does not matter, since QJsonObject keeps its keys sorted.
  return {{"rules", RulesSetName(record.rules)},
          {"texts", texts},
          {"ship_size", ShipSizeName(record.ship_size)},
          {"mission", MissionName(record.mission)},
          {"rolls", rolls},
          {"die_roll", record.shown.die_roll},
          {"orders", QString::fromStdString(record.shown.orders)},
          {"facing_side", record.shown.facing_side}};
}

std::optional<MovementRecord> MovementRecordOf(const QJsonObject& record) {
  const auto rules = RulesSetNamed(record.value("rules"));
  const auto ship_size = ShipSizeNamed(record.value("ship_size"));
  const auto mission = MissionNamed(record.value("mission"));
  const QJsonValue texts = record.value("texts");
  const QJsonValue rolls = record.value("rolls");
  // A number with a fraction is refused: for 3.5, toInt() falls back to 0, and 0 differs from 3.5.
  const auto die_roll = WholeNumberOf(record.value("die_roll"));
  const QJsonValue orders = record.value("orders");
  const auto facing_side = WholeNumberOf(record.value("facing_side"));
  // The type checks matter because toObject(), toArray() and toString() turn a wrong type into an
  // empty value without any error.
  if (!rules || !ship_size || !mission || !texts.isObject() ||
      !rolls.isArray() || !die_roll || !orders.isString() || !facing_side) {
    return std::nullopt;
  }
  MovementRecord read;
  read.rules = *rules;
  read.ship_size = *ship_size;
  read.mission = *mission;
  for (const auto& [name, text] : kTexts) {
    const QJsonValue typed = texts.toObject().value(QLatin1String(name));
    if (!typed.isString()) return std::nullopt;
    read.texts.*text = typed.toString().toStdString();
  }
  // One bad roll refuses the whole record. An empty list passes and leaves no rolls.
  for (const QJsonValue roll : rolls.toArray()) {
    const auto face = WholeNumberOf(roll);
    if (!face) return std::nullopt;
    read.rolls.push_back(*face);
  }
  // Filled by position: the die roll and the facing side are both ints, so swapping them would
  // still compile.
  read.shown = {*die_roll, orders.toString().toStdString(), *facing_side};
  return read;
}

std::optional<MovementState> MovementStateOf(const QJsonValue& record) {
  // Only a JSON null means that no result exists yet. An undefined value goes on to the reader as
  // an empty object and is refused.
  if (record.isNull()) return MovementState{};
  const auto read = MovementRecordOf(record.toObject());
  if (!read) return std::nullopt;
  return read->shown;
}

}  // namespace vantor
