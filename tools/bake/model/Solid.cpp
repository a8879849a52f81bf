/*
 * Measures how far a point lies from a solid, negative inside, and from that finds the surface
 * normal. A point is taken into the shape's own frame, measured by the formula for its form and
 * scaled back; then the cuts are taken away one after another. The formulas need sizes above 0,
 * since several divide by them. The pattern does not use the distance: it lays a flat drawing on
 * the surface by the way the normal faces.
 */
#include "model/Solid.h"

#include <type_traits>

namespace velmora::bake {
namespace {

float planar(float a, float b) { return std::sqrt(a * a + b * b); }

/// Joins the distances to an outline and to the two caps of its extrusion, with a rounded edge.
float extruded(float outline, float caps, float round) {
  // Both distances are measured to a core that is smaller by the rounding, which is given back at
  // the end. Flat faces therefore stay in place, while a sharp edge is cut back: with a rounding
  // of .1, the point where both distances are 0 gets .141 - .1 = .041 and lies outside.
  const float a = outline + round, b = caps + round;
  return std::min(std::max(a, b), 0.f) + planar(std::max(a, 0.f), std::max(b, 0.f)) - round;
}

float box(Vec p, Vec half, float round) {
  const Vec q = magnitude(p) - half + splat(round);
  return length(highest(q, {})) + std::min(largest(q), 0.f) - round;
}

float cone(Vec p, Vec half, float round) {
  const float slope = (half.y - half.x) / (2 * half.z);
  // The gap to the radius at this height is horizontal; the division makes it perpendicular to the
  // slanted side. Radii 3 and 1 over a half height of 2 give a slope of -.5, so the radius halfway
  // up is 2.
  const float side = (planar(p.x, p.y) - half.x - slope * (p.z + half.z)) / planar(1, slope);
  return extruded(side, std::abs(p.z) - half.z, round);
}

float egg(Vec p, Vec radii) {
  const float k = length(p / radii);
  // Near the centre the quotient becomes 0 / 0, so the smallest radius answers there. Elsewhere it
  // is an estimate, exact for a ball: radius 2 and a point 3 away give 1.5 * .5 / .75 = 1.
  return k < 1e-4f ? -smallest(radii) : k * (k - 1) / length(p / (radii * radii));
}

float rod(Vec p, Vec half) {
  const float z = std::clamp(p.z, -half.z, half.z);
  return length({p.x, p.y, p.z - z}) - (half.x + (half.y - half.x) * (z / half.z * .5f + .5f));
}

/// A roof: a triangle in x and z, drawn out along y.
float gable(Vec p, Vec half, float round) {
  // The slanted side runs from the eaves at (half.x, -half.z) to the ridge at (0, half.z); the
  // expression is 0 at both.
  const float side = (std::abs(p.x) * 2 * half.z + (p.z - half.z) * half.x) / planar(2 * half.z, half.x);
  return extruded(std::max(side, -p.z - half.z), std::abs(p.y) - half.y, round);
}

/// A plump five-pointed star in x and y, with one point towards +y.
float star(Vec p, Vec half, float round) {
  constexpr float SECTOR = radians(72), WAIST = .5f, TIP_ROUNDING = .12f;
  const float radius = half.x * (1 - TIP_ROUNDING);
  // Folds the five points onto one half of a single point, 0 to 36 degrees from its tip, so that
  // only one edge has to be measured.
  const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), SECTOR));
  const Vec q = Vec{std::sin(angle), std::cos(angle), 0} * planar(p.x, p.y) - Vec{0, radius, 0};
  const Vec edge = Vec{std::sin(SECTOR / 2) * WAIST, std::cos(SECTOR / 2) * WAIST - 1, 0} * radius;
  const float outline = std::copysign(length(q - edge * saturate(dot(q, edge) / dot(edge, edge))), cross(edge, q).z);
  // Growing the outline rounds the tips and brings them back to full size: for a half of 5 the
  // sharp tip lies at 4.4 and gains .6.
  return extruded(outline - half.x * TIP_ROUNDING, std::abs(p.z) - half.z, round);
}

float localDistance(const Shape& shape, Vec p) {
  switch (shape.form) {
    case Form::Box:
      return box(p, shape.half, shape.round);
    case Form::Cone:
      return cone(p, shape.half, shape.round);
    case Form::Egg:
      return egg(p, shape.half);
    case Form::Rod:
      return rod(p, shape.half);
    case Form::Ring:
      return planar(planar(p.x, p.y) - shape.half.x, p.z) - shape.half.z;
    case Form::Gable:
      return gable(p, shape.half, shape.round);
    case Form::Star:
      break;
  }
  return star(p, shape.half, shape.round);
}

template <typename T>
requires std::is_trivially_copyable_v<T>
void appendBytes(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

float Shape::distance(Vec p) const { return localDistance(*this, placement.toLocal(p)) * placement.scale; }

Vec Shape::extent() const {
  const float widest = std::max(half.x, half.y);
  switch (form) {
    case Form::Cone:
      return {widest, widest, half.z};
    case Form::Rod:
      return {widest, widest, half.z + widest};
    case Form::Ring:
      // The tube reaches beyond the ring's radius on the outside: radius 5 and tube 1 need 6.
      return {half.x + half.z, half.x + half.z, half.z};
    default:
      return half;
  }
}

Bounds Shape::bounds() const {
  const Vec e = extent() * placement.scale;
  const auto& axes = placement.axes;
  // Each turned axis adds its share to the reach, so the box holds the shape at any turn, though
  // not always tightly.
  const Vec reach = magnitude(axes[0]) * e.x + magnitude(axes[1]) * e.y + magnitude(axes[2]) * e.z;
  return {placement.origin - reach, placement.origin + reach};
}

float Solid::distance(Vec p) const {
  constexpr float EDGE_SOFTNESS = .1f;
  float d = shape.distance(p);
  for (const Shape& cut : cuts) {
    const float inside = -cut.distance(p);
    // Where the surface and the cut are less than .1 apart in distance, the hard maximum is lifted
    // to round the edge, by .025 at most, where both are equal.
    const float blend = std::max(EDGE_SOFTNESS - std::abs(d - inside), 0.f);
    d = std::max(d, inside) + blend * blend / (4 * EDGE_SOFTNESS);
  }
  return d;
}

Vec Solid::normal(Vec p) const {
  constexpr float STEP = .004f;
  Vec slope;
  // The four corners of a tetrahedron add up to zero, so the distance they share cancels and only
  // the slope is left. Four samples do instead of six.
  for (const Vec corner : {Vec{1, -1, -1}, Vec{-1, -1, 1}, Vec{-1, 1, -1}, Vec{1, 1, 1}})
    slope = slope + corner * distance(p + corner * STEP);
  return unit(slope);
}

float Solid::pattern(Vec p, Vec normal) const {
  if (!isPatterned(coat.finish)) return 0;
  const Vec local = shape.placement.toLocal(p);
  const Vec facing = magnitude(shape.placement.unrotate(normal));
  const Vec q = local + shape.extent();
  const auto at = [&](float u, float v, float uSize, float vSize) {
    // Wood is sawn along its longer side.
    if (coat.finish == Finish::Grain && vSize > uSize) std::swap(u, v);
    return patternAt(coat.finish, u / coat.pitch, v / coat.pitch);
  };
  const Vec& half = shape.half;
  if (shape.form == Form::Egg || (shape.form != Form::Box && shape.form != Form::Gable && facing.z < .9f)) {
    // Only a whole number of repeats meets itself at the seam: a radius of 3 and a pitch of 2 give
    // 9.42, which becomes 9.
    const float repeats = std::max(1.f, std::round(radians(360) * shape.extent().x / coat.pitch));
    return at((std::atan2(local.y, local.x) / radians(360) + 1) * repeats * coat.pitch, q.z, half.x, half.z);
  }
  if (facing.z >= std::max(facing.x, facing.y)) return at(q.x, q.y, half.x, half.y);
  return facing.y >= facing.x ? at(q.x, q.z, half.x, half.z) : at(q.y, q.z, half.y, half.z);
}

Bounds Model::bounds() const {
  Bounds all;
  for (const Solid& solid : solids) all = all.joined(solid.shape.bounds());
  return all;
}

std::string Model::fingerprint() const {
  std::string bytes;
  appendBytes(bytes, size);
  for (const Solid& solid : solids) {
    appendBytes(bytes, solid.shape);
    // The count marks where the cuts of one solid end, so that different groupings do not give the
    // same bytes.
    appendBytes(bytes, solid.cuts.size());
    for (const Shape& cut : solid.cuts) appendBytes(bytes, cut);
    appendBytes(bytes, solid.coat);
  }
  return bytes;
}

}  // namespace velmora::bake
