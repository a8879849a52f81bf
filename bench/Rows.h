// The house's rows of the bench, run whole or briefly. A row that cannot measure what it claims ends with its reason,
// and the whole run with a failure, so that a broken row is never read as a figure.
#pragma once

#include <algorithm>

namespace velmora {

/// How far each row runs.
struct Pass {
  /// A few turns of each row, at the smallest and the largest house: enough to see that every row still measures
  /// what it claims, and no figure to judge speed by.
  bool brief = false;

  int iterations(int whole) const { return brief ? std::min(whole, BRIEF_ITERATIONS) : whole; }

  static constexpr int BRIEF_ITERATIONS = 3;
};

/// Registers the rows, each of which ends with the reason of any failure instead of ending the run.
void registerHouseRows(const Pass& pass);

}  // namespace velmora
