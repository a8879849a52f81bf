// The one lighting rig of every picture: a warm sun with soft shadows, and a sky that hollows shut out.
#pragma once

#include "model/Camera.h"
#include "model/DistanceGrid.h"
#include "model/Negative.h"

namespace velmora::bake {

/// The surface that a model rests against and casts its shadow on.
enum class Backing { None, Floor, Wall };

class Lighting {
 public:
  Lighting(const DistanceGrid& grid, const Camera& camera, Backing backing);

  /// Fills in the light, shine and pattern of a point on a solid.
  void shade(Negative::Sample& sample, const Solid& solid, Vec p) const;
  float glassOpacity(const Solid& solid, Vec p) const;
  /// Opacity of the shadow where the line of sight through `p` meets the backing. It fades out within the model's size.
  float castShadow(Vec p, Vec modelSize) const;

 private:
  float openness(Vec p, Vec normal, bool countBacking) const;
  float sunlight(Vec p) const;

  const DistanceGrid& grid;
  Vec towardsLight, towardsEye, halfway;
  Vec backingNormal;
};

}  // namespace velmora::bake
