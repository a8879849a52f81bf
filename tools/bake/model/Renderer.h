// Ray-marches a model. Each ray is marched only against the solids whose own box it passes through, and only the
// pixels on an edge get more than one ray.
#pragma once

#include <optional>

#include "model/Lighting.h"

namespace velmora::bake {

struct Shot {
  Camera camera{};
  Backing backing = Backing::None;
  /// Without one, the window takes in the whole model and its footprint.
  std::optional<Window> window{};
};

Negative render(const Model& model, const DistanceGrid& grid, const Shot& shot);

}  // namespace velmora::bake
