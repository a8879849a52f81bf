// A rendered view that has its light but no colours yet, so that one render serves every colour variant.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/Image.h"
#include "model/Solid.h"

namespace velmora::bake {

/// A rectangle of logical pixels, measured from the camera's origin.
struct Window {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Negative {
  static constexpr int NOTHING = -1;

  /// What one ray met.
  struct Sample {
    int solid = NOTHING;
    float pattern = 0;
    Vec light{};
    float shine = 0;
    /// Opacity of the cast shadow, where the ray met no solid.
    float shadow = 0;
    int glass = NOTHING;
    float glassOpacity = 0;
  };

  /// The samples of one row of pixels, in order, and how many belong to each pixel.
  struct Row {
    std::vector<Sample> samples;
    std::vector<std::uint8_t> counts;
  };

  Window window{};
  std::vector<Row> rows{};

  /// Paints the view in the colours of the rendered model, or of one that differs from it only in colour.
  Image develop(const Model& model) const;
};

}  // namespace velmora::bake
