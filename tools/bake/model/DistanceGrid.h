// The distance to a model's nearest surface, sampled once on a grid. Shadows and occlusion ask for it some twenty
// times a pixel, and a look-up costs the same however many solids there are.
#pragma once

#include <vector>

#include "model/Solid.h"

namespace velmora::bake {

class DistanceGrid {
 public:
  /// Greater distances all read as this one.
  static constexpr float REACH = 1.5f;

  explicit DistanceGrid(const Model& model);

  float at(Vec p) const;
  const Bounds& bounds() const { return _bounds; }

 private:
  void include(const Solid& solid);
  std::size_t index(int x, int y, int z) const { return (static_cast<std::size_t>(z) * rows + y) * columns + x; }

  Bounds _bounds;
  float spacing;
  int columns, rows, layers;
  std::vector<float> distances;
};

}  // namespace velmora::bake
