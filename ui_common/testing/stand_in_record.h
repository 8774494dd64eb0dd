// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A program's record for the shared code's own tests: a stand-in
// Broadside, whose version, summary, copyright and desktop entry are its
// own, so that a test can tell the record's from anything else.
#pragma once

#include "ui_common/program_record.h"

namespace vantor::testing {

inline constexpr ProgramRecord kStandInRecord{
    .name = "Broadside",
    .display_name = "Broadside",
    .summary = "Deal stand-in cards",
    .version = "9.8.7",
    .licence = "MIT",
    .copyright = "Copyright (c) 2026 The stand-in's testers",
    .desktop_file_name = "vantor-stand-in",
    .application_id = "test.vantor.stand_in",
};

}  // namespace vantor::testing
