// Identifiers that no two devices share.
#pragma once

#include <random>
#include <string>

#include <fmt/format.h>

namespace velmora {

/// Drawn from the system, not from the game's seeded generator, under which two profiles could get the same one.
inline std::string makeUuid() {
  std::random_device source;
  const auto half = [&] { return source() & 0xFFFFU; };
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", source(), half(), half(), half(), half(), source());
}

}  // namespace velmora
