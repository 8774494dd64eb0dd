// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The data files the build copies beside the executables load, and keep the
// promises the rules rely on.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/random_source.h"
#include "movement/movement_tables.h"
#include "movement/standard_rules.h"

namespace vantor {
namespace {

// Loads the data files from the folder set at build time and tests their contents, not the parser.
// One test walks through the cells of the tables and the other runs the Standard rules on them
// with a seeded generator, sector by sector.
std::filesystem::path ExecutableDirectory() { return MOVEMENT_TESTS_BIN_DIR; }

TEST(ShippedDataTest, LoadsFromTheExecutableDirectory) {
  const Result<MovementTables> tables =
      LoadMovementTables(ExecutableDirectory());
  ASSERT_TRUE(tables.ok()) << tables.error();
  for (int sector = 1; sector <= kSectors; ++sector) {
    for (const ShipSize size : kShipSizesInTableOrder) {
      int filled = 0;
      for (int roll = 1; roll <= kDieFaces; ++roll) {
        SCOPED_TRACE("sector " + std::to_string(sector) + " size " +
                     std::to_string(static_cast<int>(size)) + " roll " +
                     std::to_string(roll));
        const std::int16_t side =
            tables.value().hex_sides.At(roll, size, sector);
        // Stricter than the loader, which accepts any 16-bit number. The shipped sides must be
        // real ones, 0 to 5.
        EXPECT_GE(side, 0);
        EXPECT_LE(side, 5);
        // Counts blanks as orders, as the rules do; only an empty entry is rolled again.
        if (!tables.value().orders.At(roll, size, sector).empty()) ++filled;
      }
      // A sector and ship size with no orders at all would leave the
      // Standard rules nothing to find.
      EXPECT_GT(filled, 0) << "sector " << sector << " size "
                           << static_cast<int>(size);
    }
  }
}

// Two and nine Japanese ships choose Light and Heavy, so both halves of a sector are used. The
// threshold is 1 for both: a distance of 11 earns no bonus, and floor(9 / 3) = 3 is not above 3 US
// ships. Where the threshold applies, a roll above 1 therefore has to find orders in the table.
TEST(ShippedDataTest, StandardRulesFindOrdersInEverySector) {
  const Result<MovementTables> tables =
      LoadMovementTables(ExecutableDirectory());
  ASSERT_TRUE(tables.ok()) << tables.error();
  DefaultRandomSource random(1942, [] { return 0.0f; });
  for (int sector = 1; sector <= kSectors; ++sector) {
    for (const char* japanese_ships : {"2", "9"}) {
      SCOPED_TRACE("sector " + std::to_string(sector) + ", " + japanese_ships +
                   " Japanese ships");
      const MovementRequest request{.rules = RulesSet::kStandard,
                                    .ship_size = ShipSize::kLight,
                                    .mission = Mission::kBombardment,
                                    .texts = {std::to_string(sector), "3",
                                              japanese_ships, "11", "11", "3"}};
      for (int attempt = 0; attempt < 20; ++attempt) {
        // The state before is empty, so orders in the result must come from this run and can't be
        // left over.
        const MovementOutcome outcome =
            RunStandardRules({}, tables.value(), request, random);
        ASSERT_TRUE(std::holds_alternative<MovementRecord>(outcome));
        EXPECT_FALSE(std::get<MovementRecord>(outcome).shown.orders.empty());
      }
    }
  }
}

}  // namespace
}  // namespace vantor
