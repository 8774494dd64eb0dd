// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Each program's rules as a table plays them, over the JSON the table's
// messages carry: the request as the player typed it, and the record, which
// is the stream's state for its next request.
//
// Broadside ("broadside"). A request is a draw,
//   {"firing": "BB", "target": "CA", "range": "short", "factor": "12"}
// (ship types as the game abbreviates them; ranges short, medium, long; the
// factor as typed), or a press of Shuffle, {"shuffle": true}. A draw's card
// comes from that draw's randomness, 1 + floor(u x 30), as a shuffle would
// have put a card at that position, so no card is known before it is dealt;
// each deck still counts its draws, shuffles itself after 29, and waits for
// Shuffle after a "Reshuffle" card, as it does alone. A record holds the
// draw (the request, "card", "row", "hull_boxes", "special", and the firing
// deck's count "deck") or the deck shuffled ("shuffle": its type), and the
// count of all four decks ("decks", BB first: {"dealt", "waits"}).
//
// Helmplot ("helmplot"). A request is one Get Result,
//   {"rules": "basic"|"standard", "ship_size": "light"|"heavy",
//    "mission": "bombardment"|"attack transports", "sector": ..., "zone": ...,
//    "japanese_ships": ..., "reference_distance": ..., "edge_distance": ...,
//    "us_ships": ...}
// with the texts as typed; the record holds the rules set, the texts read,
// the ship size and mission used, every die roll ("rolls"), and the result
// shown ("die_roll", "orders", "facing_side"), which the next request starts
// from. Every die roll of one Get Result comes from its randomness.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "common/result.h"
#include "table/table_rules.h"

namespace vantor {

inline constexpr char kBroadsideRulesName[] = "broadside";
inline constexpr char kHelmplotRulesName[] = "helmplot";

// The program's data files, whose digests a device's join carries.
QStringList TableDataFiles(const QString& program);

// The program's rules over its data files in folder; the error names the
// file, or the program if there is none of that name.
Result<std::unique_ptr<TableRules>> LoadTableRules(const QString& program,
                                                   const QString& folder);

}  // namespace vantor
