// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Which row of a card a gunnery factor falls into.
//
// Row 1 covers every factor below the second threshold (also those below the
// first, zero and negative ones); row k covers threshold k <= gp <
// threshold k+1; the last row covers everything from the last threshold up.
// A factor equal to a threshold therefore belongs to the higher row, and
// fractions compare as they are: a BB factor of 11.5 is row 2. NaN gives
// row 1.
#pragma once

#include <cstdint>
#include <span>

#include "gunnery/card_record.h"

namespace vantor {

// thresholds[0] is row 1's threshold; they must ascend. Returns 1..size (1
// for an empty span).
int SelectResultRow(double gp, std::span<const std::int16_t> thresholds);

int SelectResultRow(double gp, const CardRecord& card);

}  // namespace vantor
