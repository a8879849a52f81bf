// The application's random numbers (`service<Random>()`), seeded by the host. Not for secrets.
#pragma once

#include <cstdint>

namespace velmora {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// From 0 up to, but not including, 1.
  double next();
  /// From 0 to count - 1; 0 when the count is not positive.
  int below(int count) { return count > 0 ? static_cast<int>(next() * count) : 0; }

 private:
  std::uint64_t state;
};

}  // namespace velmora
