// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A movement request as a player may type it: the first byte picks the
// rules set, ship size and mission, the next eight seed the die, and the
// rest are the six texts, separated by 0x1E. Whatever was typed, the turn
// answers with a message or a record whose rolls are faces of the die and
// replay to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "check.h"
#include "movement/movement_turn.h"
#include "split_input.h"

namespace {

using vantor::fuzz::Check;

// Every orders entry names its cell, except the Heavy entries of a few die
// rolls of every sector, so the Standard rules roll again now and then;
// every hex side names a side or, for roll 10, none.
const vantor::MovementTables& Tables() {
  static const vantor::MovementTables tables = [] {
    vantor::MovementTables made;
    for (int line = 1; line <= vantor::kTableLines; ++line) {
      const vantor::TableCell c = vantor::CellOfLine(line);
      const bool empty = c.ship_size == vantor::ShipSize::kHeavy &&
                         (c.die_roll == 2 || c.die_roll == 7);
      made.orders.Set(c.die_roll, c.ship_size, c.sector,
                      empty ? std::string() : std::to_string(line));
      made.hex_sides.Set(
          c.die_roll, c.ship_size, c.sector,
          static_cast<std::int16_t>(c.die_roll == 10 ? 7 : line % 6));
    }
    return made;
  }();
  return tables;
}

// Replays the faces of a record: each the middle of its slot.
class FacesSource final : public vantor::RandomSource {
 public:
  explicit FacesSource(const std::vector<int>& faces) : faces_(faces) {}
  void Reseed() override {}
  float NextUniform() override {
    Check(next_ < faces_.size());
    return (static_cast<float>(faces_[next_++]) - 0.5f) / vantor::kDieFaces;
  }
  bool AllUsed() const { return next_ == faces_.size(); }

 private:
  const std::vector<int>& faces_;
  std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 9) return 0;
  const std::uint8_t choices = data[0];
  std::uint64_t seed = 0;
  for (int i = 1; i <= 8; ++i) seed = seed << 8 | data[i];
  const auto texts = vantor::fuzz::SplitInput<6>(data + 9, size - 9);
  const vantor::MovementRequest request{
      .rules = (choices & 1) != 0 ? vantor::RulesSet::kStandard
                                  : vantor::RulesSet::kBasic,
      .ship_size = (choices & 2) != 0 ? vantor::ShipSize::kHeavy
                                      : vantor::ShipSize::kLight,
      .mission = (choices & 4) != 0 ? vantor::Mission::kAttackTransports
                                    : vantor::Mission::kBombardment,
      .texts = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}};
  const vantor::MovementState before{
      .die_roll = 4, .orders = "before", .facing_side = 9};

  vantor::DefaultRandomSource random(seed, [] { return 0.0f; });
  const vantor::MovementOutcome outcome =
      vantor::PlayTurn(Tables(), before, request, random);
  const auto* record = std::get_if<vantor::MovementRecord>(&outcome);
  if (record == nullptr) return 0;

  Check(record->rules == request.rules);
  Check(record->mission == request.mission);
  Check(record->texts.sector == request.texts.sector);
  for (int face : record->rolls) Check(face >= 1 && face <= vantor::kDieFaces);
  if (record->rolls.empty()) {
    Check(record->shown == before);
  } else {
    Check(record->shown.die_roll == record->rolls.back());
  }
  if (request.rules == vantor::RulesSet::kBasic) {
    Check(record->ship_size == request.ship_size);
    Check(record->shown.die_roll >= 2);
  }
  FacesSource faces(record->rolls);
  Check(vantor::PlayTurn(Tables(), before, request, faces) == outcome);
  Check(faces.AllUsed());
  return 0;
}
