// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "gunnery_ui/startup.h"

#include "gunnery/load_card_data.h"
#include "gunnery_ui/program_record.h"  // made by CMake: vantor_program()

namespace vantor {

// A second copy would deal from decks of its own, and the table would
// follow two shuffles of the same cards.
const ProgramDescription<CardTable, GunneryWindow> kBroadsideProgram{
    .record = kBroadsideRecord,
    .data_files = kCardFileNames,
    .load = LoadCardData,
    .one_copy_at_a_time = true,
};

}  // namespace vantor
