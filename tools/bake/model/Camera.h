// Parallel projections of a model, each with its own light.
#pragma once

#include "model/Geometry.h"

namespace velmora::bake {

/// Logical pixels to one cell of height, and to one cell of a flat texture.
constexpr int CELL = 16;

struct Camera {
  /// The model point that lands on the picture's origin.
  Vec origin{};
  /// A point's dot products with these two perpendicular vectors are its logical pixel.
  Vec across{}, down{};
  Vec towardsLight{};

  /// The map's projection; the origin is the rear corner of the footprint.
  static Camera front() { return {{}, Vec{1, -1, 0} * CELL, Vec{.5f, .5f, -1} * CELL, unit({.3f, .56f, 1})}; }

  /// The map's projection of the model turned half round on its footprint.
  static Camera back(Vec size) {
    constexpr Vec HALF_TURN{-1, -1, 1};
    const Camera c = front();
    return {{size.x, size.y, 0}, c.across * HALF_TURN, c.down * HALF_TURN, c.towardsLight * HALF_TURN};
  }

  static Camera above() { return {{}, {CELL, 0, 0}, {0, CELL, 0}, unit({.15f, .3f, 1})}; }

  /// Nearly face to face with a figure that looks along +y.
  static Camera portrait(float pixelsPerCell, float yawDegrees) {
    const Placement view = Placement::turned({12, 0, yawDegrees});
    return {{}, view.axes[0] * pixelsPerCell, -view.axes[2] * pixelsPerCell, unit({-.25f, .9f, .8f})};
  }

  Vec towardsEye() const { return unit(cross(across, down)); }
  /// The logical pixel of a point, in x and y.
  Vec project(Vec p) const { return {dot(p - origin, across), dot(p - origin, down), 0}; }
  /// One of the points that land on a logical pixel.
  Vec unproject(float x, float y) const {
    return origin + across * (x / dot(across, across)) + down * (y / dot(down, down));
  }
};

}  // namespace velmora::bake
