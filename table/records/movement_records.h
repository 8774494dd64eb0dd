// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Helmplot's requests and records as a table carries them, in JSON. The
// window writes a request and reads the record back; the table's rules read
// the request and the record before it, and write the record. A log keeps
// these objects, and its check writes every record again and compares, so
// the names and shapes here stay as they are.
//
// A request is one Get Result,
//   {"rules": "basic"|"standard", "ship_size": "light"|"heavy",
//    "mission": "bombardment"|"attack transports", "sector": ..., "zone": ...,
//    "japanese_ships": ..., "reference_distance": ..., "edge_distance": ...,
//    "us_ships": ...}
// with the six texts as typed. A record holds the rules set, the texts the
// rules read ("texts", by the same six names), the ship size and mission
// the result used, every die roll ("rolls"), and the result shown
// ("die_roll", "orders", "facing_side"), which the stream's next request
// starts from.
//
// Every reader gives nothing for what it cannot read.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

#include "movement/movement_choices.h"
#include "movement/movement_request.h"
#include "movement/movement_state.h"

namespace vantor {

// The program's name at a table.
inline constexpr char kHelmplotAtTable[] = "helmplot";

// The choices by their names in a request and a record.
const char* RulesSetName(RulesSet rules);
const char* ShipSizeName(ShipSize ship_size);
const char* MissionName(Mission mission);
std::optional<RulesSet> RulesSetNamed(const QJsonValue& name);
std::optional<ShipSize> ShipSizeNamed(const QJsonValue& name);
std::optional<Mission> MissionNamed(const QJsonValue& name);

QJsonObject MovementRequestJson(const MovementRequest& request);
// Nothing unless the request names the rules set, the ship size and the
// mission; a text it leaves out is empty, as a box left empty is.
std::optional<MovementRequest> MovementRequestOf(const QJsonObject& request);

QJsonObject MovementRecordJson(const MovementRecord& record);
// Nothing unless every field the record holds reads.
std::optional<MovementRecord> MovementRecordOf(const QJsonObject& record);

// The result a stream's next request starts from: none yet for null (before
// the stream's first result), else the shown result of the record; nothing
// for a record that does not read.
std::optional<MovementState> MovementStateOf(const QJsonValue& record);

}  // namespace vantor
