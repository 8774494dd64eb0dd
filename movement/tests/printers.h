// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// How failures show the movement rules' values: by name and field by field
// (GoogleTest finds a PrintTo by its type's namespace).
#pragma once

#include <ostream>
#include <variant>

#include "movement/movement_request.h"

namespace vantor {

// Writes values piece by piece to the stream, with the record printer calling the printers of its
// parts and the outcome printer choosing by what the variant holds. The functions are inline so
// that several test files can include them. The record printer is no template, so the overloads it
// calls must be declared above it.
inline void PrintTo(RulesSet rules, std::ostream* out) {
  *out << (rules == RulesSet::kBasic ? "Basic" : "Standard");
}
// The third case is needed because tests cast numbers such as -1 to a ship size.
inline void PrintTo(ShipSize size, std::ostream* out) {
  *out << (size == ShipSize::kLight   ? "Light"
           : size == ShipSize::kHeavy ? "Heavy"
                                      : "no size");
}
inline void PrintTo(Mission mission, std::ostream* out) {
  *out << (mission == Mission::kBombardment ? "Bombardment" : "Attack Trnspts");
}
inline void PrintTo(const MovementState& s, std::ostream* out) {
  *out << "{die_roll " << s.die_roll << ", orders \"" << s.orders
       << "\", facing_side " << s.facing_side << "}";
}
inline void PrintTo(const InputMessage& m, std::ostream* out) {
  *out << m.title << ": " << m.text;
}
// Prints the fields in the order in which the tests list them in braces, so a failure can be
// compared with the test's source.
inline void PrintTo(const MovementTexts& t, std::ostream* out) {
  *out << "{\"" << t.sector << "\", \"" << t.zone << "\", \""
       << t.japanese_ships << "\", \"" << t.reference_distance << "\", \""
       << t.edge_distance << "\", \"" << t.us_ships << "\"}";
}
inline void PrintTo(const MovementRecord& r, std::ostream* out) {
  PrintTo(r.rules, out);
  *out << " ";
  PrintTo(r.texts, out);
  *out << " ";
  PrintTo(r.ship_size, out);
  *out << " ";
  PrintTo(r.mission, out);
  *out << " rolls";
  for (int face : r.rolls) *out << " " << face;
  *out << " showing ";
  PrintTo(r.shown, out);
}
// The generic lambda is compiled for each alternative, so a new one in the variant needs its own
// PrintTo.
inline void PrintTo(const MovementOutcome& outcome, std::ostream* out) {
  std::visit([out](const auto& value) { PrintTo(value, out); }, outcome);
}

}  // namespace vantor
