// How long the soak tests run. `./run soak` names a seed and gets the long run; the ordinary tests get a short one.
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

namespace velmora::soak {

/// Each kind of run is split into this many tests, which run side by side.
inline constexpr int SHARES = 8;
inline const auto EACH_SHARE = testing::Range(0, SHARES);

inline const char* givenSeed() { return std::getenv("VELMORA_SOAK_SEED"); }

inline std::uint64_t seedFor(int share) {
  return (givenSeed() != nullptr ? std::strtoull(givenSeed(), nullptr, 10) : 1) * SHARES + share;
}

/// One share of the total.
inline int countOf(int shortTotal, int longTotal) { return (givenSeed() != nullptr ? longTotal : shortTotal) / SHARES; }

}  // namespace velmora::soak
