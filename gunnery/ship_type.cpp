#include "gunnery/ship_type.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vantor {
namespace {

constexpr std::array<int, kShipTypes> kRows = {7, 6, 6, 10};

}  // namespace

bool IsShipType(int t) { return t >= 0 && t < kShipTypes; }

bool IsRangeBand(int r) { return r >= 0 && r < kRangeBands; }

void CheckShipType(int t, const char* what) {
  if (!IsShipType(t)) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(t) +
                            " is outside 0..3");
  }
}

void CheckRangeBand(int r) {
  if (!IsRangeBand(r)) {
    throw std::out_of_range("range band " + std::to_string(r) +
                            " is outside 0..2");
  }
}

int RowsFor(ShipType t) {
  CheckShipType(t);
  return kRows[t];
}

}  // namespace vantor
