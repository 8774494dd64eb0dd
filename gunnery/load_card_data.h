// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Loading the gunnery cards from the four card files.
//
//   BB  BBData.txt     CA  CAData.txt     CL  CLData.txt     DD  LightData.txt
//
// Each file holds 30 card blocks, card 1 first. A block is, for each row of
// that type, twelve whole numbers (vs DD, vs CL, vs CA, vs BB, each at Short,
// Medium, Long), then one whole line: the card's special text, kept exactly.
//
// Numbers are items separated by a comma or a line break, with blanks and
// tabs around them ignored; a run of blanks between two numbers on one line
// separates them too. The comma or line break after a number is consumed
// with it, so the special text is the whole line after the block's last
// number. Line breaks before a number (blank lines) are skipped. Anything
// after the 30th block is never read.
//
// The result is a complete CardTable or an error a player can act on: it
// names the file by its full path, the card and row, and what was found.
// A partly read table never escapes.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "common/result.h"
#include "gunnery/card_table.h"
#include "gunnery/data_file_names.h"
#include "gunnery/ship_type.h"

namespace vantor {

// The card file of each ship type, by Index(ShipType): kCardFileNames,
// listed in gunnery/CMakeLists.txt.
static_assert(kCardFileNames.size() == kShipTypes);

// Reads the four card files from directory (the program's own directory).
// Fails if any file is missing or unreadable, before any card is read.
Result<CardTable> LoadCardData(const std::filesystem::path& directory);

// The same from text already in memory, by Index(ShipType): the contents of
// the four files (raw bytes or text decoded by common's DecodeText; both
// work). file_paths_for_messages name the files in error messages.
Result<CardTable> ParseCardData(
    const std::array<std::string, kShipTypes>& texts,
    const std::array<std::string, kShipTypes>& file_paths_for_messages);

}  // namespace vantor
