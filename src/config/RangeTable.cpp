/*
 * Turns a number into the integer of the first row whose range holds it.
 */
#include "config/RangeTable.h"

#include <algorithm>

#include "config/ConfigNode.h"
#include "platform/core/Text.h"

namespace velmora {

RangeTable::RangeTable(const ConfigNode& table) {
  for (const auto& row : table.elements()) {
    const auto cells = row.elements(3);
    rows.push_back({.low = cells[0].real(), .high = cells[1].real(), .value = cells[2].integer()});
  }
}

int RangeTable::lookUp(double x) const {
  // With rows (0, 60] and (60, 120], 60 belongs to the first row and 61 to the second, while 0
  // belongs to neither and gives 0.
  const auto found = std::ranges::find_if(rows, [x](const Row& row) { return row.low < x && x <= row.high; });
  return found == rows.end() ? 0 : found->value;
}

int RangeTable::lastLow() const { return rows.empty() ? 0 : truncateToInt(rows.back().low); }

}  // namespace velmora
