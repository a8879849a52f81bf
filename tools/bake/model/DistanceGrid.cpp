/*
 * Samples a model's distance field on a regular grid and answers queries by blending the eight
 * grid points around a position. Construction fixes the spacing and size, fills the grid with
 * REACH and lets each solid that is not glass lower the values near it. The answers therefore
 * never exceed REACH.
 */
#include "model/DistanceGrid.h"

namespace velmora::bake {
namespace {

float spacingFor(const Bounds& bounds) {
  constexpr float FINEST = .11f, COARSEST = .24f, POINTS = 300'000;
  const Vec size = bounds.size();
  // Aims at about 300,000 points: bounds of 10 by 10 by 10 give the cube root of 1000 / 300000,
  // about .15. Small models stop at the finest spacing, large ones at the coarsest.
  return std::clamp(std::cbrt(size.x * size.y * size.z / POINTS), FINEST, COARSEST);
}

}  // namespace

// The members are initialised in the order of their declaration, which matters here: the counts
// need the spacing, and index(0, 0, layers), the total number of points, needs rows and columns.
// The 3 extra points leave room for the upper neighbour that at() reads.
DistanceGrid::DistanceGrid(const Model& model)
    : _bounds(model.bounds().grown(REACH)),
      spacing(spacingFor(_bounds)),
      columns(static_cast<int>(_bounds.size().x / spacing) + 3),
      rows(static_cast<int>(_bounds.size().y / spacing) + 3),
      layers(static_cast<int>(_bounds.size().z / spacing) + 3),
      distances(index(0, 0, layers), REACH) {
  for (const Solid& solid : model.solids)
    if (solid.coat.finish != Finish::Glass) include(solid);
}

void DistanceGrid::include(const Solid& solid) {
  // Points farther than REACH from the solid's bounds would keep their value anyway, so only this
  // box is visited.
  const Bounds near = solid.shape.bounds().grown(REACH);
  const Vec from = (near.low - _bounds.low) * (1 / spacing), to = (near.high - _bounds.low) * (1 / spacing);
  for (int z = static_cast<int>(from.z); z <= static_cast<int>(to.z); ++z)
    for (int y = static_cast<int>(from.y); y <= static_cast<int>(to.y); ++y)
      for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
        const Vec step{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        float& nearest = distances[index(x, y, z)];
        // A point more than one spacing deep inside a solid is left alone, which saves distance
        // calls; deep values are thus not exact minimums.
        if (nearest > -spacing) nearest = std::min(nearest, solid.distance(_bounds.low + step * spacing));
      }
}

float DistanceGrid::at(Vec p) const {
  // Besides giving the far value, this keeps the indices below within the grid.
  if (smallest(p - _bounds.low) < 0 || smallest(_bounds.high - p) < 0) return REACH;
  const Vec q = (p - _bounds.low) * (1 / spacing);
  const int x = static_cast<int>(q.x), y = static_cast<int>(q.y), z = static_cast<int>(q.z);
  const Vec t = q - Vec{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  const auto blend = [](float a, float b, float share) { return a + (b - a) * share; };
  const auto row = [&](int dy, int dz) {
    const std::size_t first = index(x, y + dy, z + dz);
    return blend(distances[first], distances[first + 1], t.x);
  };
  return blend(blend(row(0, 0), row(1, 0), t.y), blend(row(0, 1), row(1, 1), t.y), t.z);
}

}  // namespace velmora::bake
