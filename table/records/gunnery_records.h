// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Broadside's requests and records as a table carries them, in JSON. The
// window writes a request and reads the record back; the table's rules read
// the request and the record before it, and write the record. A log keeps
// these objects, and its check writes every record again and compares, so
// the names and shapes here stay as they are.
//
// A request is a draw,
//   {"firing": "BB", "target": "CA", "range": "short", "factor": "12"}
// (the ship types as the game abbreviates them, the range bands short,
// medium and long, the factor as typed), or a press of Shuffle,
// {"shuffle": true}.
//
// A record is a draw's: the request, "card" (1..30), "row", "hull_boxes",
// "special" and the firing deck's count after it, "deck"; or a shuffle's,
// "shuffle" naming the deck. Either holds all four decks' counts after it,
// "decks" (BB first), each {"dealt": 0..28, "waits": true|false}: that is
// the state the next request of the stream starts from.
//
// Every reader gives nothing for what it cannot read.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <optional>

#include "gunnery/draw_record.h"
#include "gunnery/ship_type.h"

namespace vantor {

// The program's name at a table.
inline constexpr char kBroadsideAtTable[] = "broadside";

// The four decks' counts, in ShipType order.
using DeckCounts = std::array<DeckCount, kShipTypes>;

// "short", "medium" or "long".
const char* RangeName(RangeBand range);
// The ship type a value abbreviates ("BB"), the range band it names.
std::optional<ShipType> ShipTypeNamed(const QJsonValue& name);
std::optional<RangeBand> RangeBandNamed(const QJsonValue& name);

QJsonObject DrawRequestJson(const GunneryRequest& request);
// The draw a request asks for: nothing for a shuffle, or unless it names
// both ship types and the range band and holds the factor as text.
std::optional<GunneryRequest> DrawRequestOf(const QJsonObject& request);

QJsonObject ShuffleRequestJson();
bool IsShuffleRequest(const QJsonObject& request);

// A draw's record, with all four decks' counts after it.
QJsonObject DrawRecordJson(const DrawRecord& draw, const DeckCounts& decks);
// The draw a record holds: nothing for a shuffle's, or for a record whose
// request, card (1..30) or deck count does not read.
std::optional<DrawRecord> DrawRecordOf(const QJsonObject& record);

// A shuffle's record: the deck shuffled, and all four decks' counts after.
QJsonObject ShuffleRecordJson(ShipType shuffled, const DeckCounts& decks);
// The deck a shuffle's record names; nothing for any other record.
std::optional<ShipType> ShuffledDeckOf(const QJsonObject& record);

// The four decks' counts a record leaves: fresh decks for null (the state
// before a stream's first result); nothing unless all four read, each
// count 0..28, which is all a deal ever leaves.
std::optional<DeckCounts> DeckCountsOf(const QJsonValue& record);

// The deck that waits for Shuffle, if any (a deal stops at the first).
std::optional<ShipType> WaitingDeckOf(const DeckCounts& decks);

}  // namespace vantor
