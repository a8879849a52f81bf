// Materials and surface patterns.
#pragma once

#include <optional>
#include <string_view>

namespace velmora::bake {

enum class Finish {
  Matte,
  Gloss,
  Metal,
  Glow,
  Glass,
  // From here on a finish mixes in a second paint.
  Grain,
  Cloth,
  Speckle,
  Marble,
  Stripes,
  Bands,
  Checks,
  Gingham,
  Dots,
  Tiles,
  Bricks,
  Wicker,
  Quilt,
  Zigzag,
};

constexpr bool isPatterned(Finish finish) { return finish >= Finish::Grain; }

std::optional<Finish> finishNamed(std::string_view name);

/// The share of the second paint at a point of the surface, measured in repeats of the pattern.
float patternAt(Finish finish, float u, float v);

}  // namespace velmora::bake
