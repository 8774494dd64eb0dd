// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Each program's rules as a table plays them, over the JSON the table's
// messages carry: the request as the player typed it, and the record, which
// is the stream's state for its next request.
//
// Broadside (kBroadsideAtTable). A draw's card comes from that draw's
// randomness, 1 + floor(u x 30), as a shuffle would have put a card at that
// position, so no card is known before it is dealt; each deck still counts
// its draws, shuffles itself after 29, and waits for Shuffle after a
// "Reshuffle" card, as it does alone.
//
// Helmplot (kHelmplotAtTable). Every die roll of one Get Result comes from
// its randomness, and the result shown is what the next request starts
// from.
//
// The requests and records themselves, in JSON, are in table/records/.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "common/result.h"
#include "table/records/gunnery_records.h"
#include "table/records/movement_records.h"
#include "table/table_rules.h"

namespace vantor {

// The program's data files, whose digests a device's join carries.
QStringList TableDataFiles(const QString& program);

// The program's rules over its data files in folder; the error names the
// file, or the program if there is none of that name.
Result<std::unique_ptr<TableRules>> LoadTableRules(const QString& program,
                                                   const QString& folder);

}  // namespace vantor
