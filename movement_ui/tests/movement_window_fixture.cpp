// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "movement_ui/tests/movement_window_fixture.h"

#include <QPushButton>
#include <QTest>
#include <string>

namespace vantor::testing {

// Builds the made-up tables as text, has the program's own parser read them, and opens a window on
// them that takes its dice from random_. MadeUpTables writes one line per table cell to both texts
// in step, so line n of each belongs to the same cell. SetUp opens a window for every test; a test
// then scripts its rolls with SetDice and fills the boxes before it asks for a result.
Result<MovementTables> MadeUpTables() {
  std::string orders;
  std::string hex_sides;
  for (int line = 1; line <= kTableLines; ++line) {
    const TableCell cell = CellOfLine(line);
    const bool light_sector_1 =
        cell.ship_size == ShipSize::kLight && cell.sector == 1;
    if (line == kTableLines) {
      orders += std::string(kLongOrders) + "\n";
    } else if (light_sector_1 && cell.die_roll == 1) {
      // The line stays, though empty: leaving it out would move every later entry up one cell.
      orders += "\n";
    } else {
      orders += std::to_string(cell.die_roll) +
                (cell.ship_size == ShipSize::kLight ? "L" : "H") +
                std::to_string(cell.sector) + "\n";
    }
    const int side = light_sector_1 && cell.die_roll == 2
                         ? kNoSide
                         : (cell.die_roll + cell.sector) % 6;
    hex_sides += std::to_string(side) + "\n";
  }
  return ParseMovementTables(orders, hex_sides, "orders", "hex sides");
}

// Takes sides 0 to 5 only; kNoSide would index past the lines.
QPoint MiddleOfSide(int side) {
  const QLine line = HexSideLines()[side].line;
  return (line.p1() + line.p2()) / 2;
}

QColor MovementWindowFixture::HexBackground() const {
  return RenderedPixel(Hex(), kMiddleOfHexagon.x(), kMiddleOfHexagon.y());
}

void MovementWindowFixture::SetUp() {
  WindowFixture::SetUp();
  Open();
}

MovementWindow& MovementWindowFixture::Open() {
  // Destroys the old window before building the next, so a reference from an earlier call to Open
  // is no longer valid.
  window_.reset();
  Result<MovementTables> tables = MadeUpTables();
  EXPECT_TRUE(tables) << tables.error();
  history_time_ = kHistoryTime;
  return Shown(std::make_unique<MovementWindow>(std::move(tables).value(),
                                                Context(random_)));
}

void MovementWindowFixture::SetDice(const std::vector<int>& faces) {
  std::vector<float> uniforms;
  for (int face : faces) {
    uniforms.push_back(ScriptedRandomSource::UniformForFace(face, kDieFaces));
  }
  // Assigns to the same object instead of making another, so the window already open draws the new
  // rolls. Rolls left over from an earlier call are dropped.
  random_ = ScriptedRandomSource(std::move(uniforms));
}

void MovementWindowFixture::EnterStandard(const StandardTexts& texts) {
  SelectStandard();
  const std::pair<const char*, const char*> boxes[] = {
      {"txtSector", texts.sector},      {"txtZone", texts.zone},
      {"txtJapShips", texts.jap_ships}, {"txtDistRef", texts.dist_ref},
      {"txtDistZone", texts.dist_zone}, {"txtUSShips", texts.us_ships}};
  for (const auto& [name, text] : boxes) {
    QLineEdit* box = Box(name);
    // keyClicks adds to what is there, and an empty text types nothing, so only clearing first
    // leaves the box empty.
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(text));
  }
}

}  // namespace vantor::testing
