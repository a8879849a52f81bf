// Points, boxes and placements in model space. The unit is one map cell and z points up.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace velmora::bake {

// Arithmetic works per component, so v * w is not a dot product. Dividing by a component of 0
// gives an infinity or NaN.
struct Vec {
  float x = 0, y = 0, z = 0;

  constexpr Vec operator+(Vec o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec operator-(Vec o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec operator*(Vec o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr Vec operator/(Vec o) const { return {x / o.x, y / o.y, z / o.z}; }
  constexpr Vec operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec operator-() const { return {-x, -y, -z}; }
  bool operator==(const Vec&) const = default;
};

constexpr Vec splat(float v) { return {v, v, v}; }
constexpr float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec lowest(Vec a, Vec b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vec highest(Vec a, Vec b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
constexpr float smallest(Vec v) { return std::min(v.x, std::min(v.y, v.z)); }
constexpr float largest(Vec v) { return std::max(v.x, std::max(v.y, v.z)); }
// The absolute value of each component, not the length: {-2, 1, 0} gives {2, 1, 0}.
constexpr Vec magnitude(Vec v) { return highest(v, -v); }
constexpr Vec mix(Vec a, Vec b, float t) { return a + (b - a) * t; }
inline float length(Vec v) { return std::sqrt(dot(v, v)); }
// The floor on the length makes a zero vector come back as zero instead of NaN.
inline Vec unit(Vec v) { return v * (1 / std::max(length(v), 1e-12f)); }

constexpr float saturate(float v) { return std::clamp(v, 0.f, 1.f); }
constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
// Eases from 0 to 1 with flat ends: a quarter of the way gives .0625 * 2.5, about .156. The two
// limits must differ, as their difference is the divisor.
constexpr float smoothstep(float from, float to, float v) {
  const float t = saturate((v - from) / (to - from));
  return t * t * (3 - 2 * t);
}

/// A repeatable number in [0, 1) for a pair of whole numbers.
constexpr float scatter(int a, int b) {
  unsigned h = static_cast<unsigned>(a) * 0x9E3779B1u + static_cast<unsigned>(b) * 0x85EBCA77u + 0x165667B1u;
  h = (h ^ h >> 15) * 0x2C1B3C6Du;
  h = (h ^ h >> 12) * 0x297A2D39u;
  // Keeping the top 24 bits lets a float hold the number exactly, so the result cannot round up to
  // 1.
  return static_cast<float>((h ^ h >> 15) >> 8) / (1 << 24);
}

struct Bounds {
  // Starts inside out, so that joining the first box yields just that box, and empty() holds until
  // then.
  Vec low = splat(std::numeric_limits<float>::max());
  Vec high = splat(std::numeric_limits<float>::lowest());

  Vec size() const { return high - low; }
  // A flat box has a size of 0 and is not empty. Clipping two boxes that lie apart gives a
  // negative size, which is.
  bool empty() const { return smallest(size()) < 0; }
  Bounds grown(float margin) const { return {low - splat(margin), high + splat(margin)}; }
  Bounds joined(const Bounds& o) const { return {lowest(low, o.low), highest(high, o.high)}; }
  Bounds clipped(const Bounds& o) const { return {highest(low, o.low), lowest(high, o.high)}; }
};

/// A rotation, a uniform scale and a shift, leading from local space to the space around it.
struct Placement {
  // Where local x, y and z point in the outer space. They must stay perpendicular and of length 1,
  // since unrotate undoes rotate with plain dot products.
  std::array<Vec, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  Vec origin{};
  float scale = 1;

  /// Turns about x, then y, then z, by degrees.
  static Placement turned(Vec degrees) {
    const Vec c{std::cos(radians(degrees.x)), std::cos(radians(degrees.y)), std::cos(radians(degrees.z))};
    const Vec s{std::sin(radians(degrees.x)), std::sin(radians(degrees.y)), std::sin(radians(degrees.z))};
    // The rightmost factor acts first, which makes x the first turn. A turn of 90 about z alone
    // sends local x to {0, 1, 0}.
    return Placement{.axes = {{{c.z, s.z, 0}, {-s.z, c.z, 0}, {0, 0, 1}}}} *
           Placement{.axes = {{{c.y, 0, -s.y}, {0, 1, 0}, {s.y, 0, c.y}}}} *
           Placement{.axes = {{{1, 0, 0}, {0, c.x, s.x}, {0, -s.x, c.x}}}};
  }

  /// Lays the local z axis along a unit direction.
  static Placement pointing(Vec direction) {
    // The helper axis changes near the vertical, where a cross product with z would shrink towards
    // zero and leave no usable side.
    const Vec side = unit(cross(std::abs(direction.z) < .99f ? Vec{0, 0, 1} : Vec{0, 1, 0}, direction));
    return {.axes = {side, cross(direction, side), direction}};
  }

  Vec rotate(Vec v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
  Vec unrotate(Vec v) const { return {dot(v, axes[0]), dot(v, axes[1]), dot(v, axes[2])}; }
  Vec apply(Vec p) const { return origin + rotate(p) * scale; }
  Vec toLocal(Vec p) const { return unrotate(p - origin) * (1 / scale); }

  // The result applies `inner` first: (a * b).apply(p) equals a.apply(b.apply(p)), up to rounding.
  Placement operator*(const Placement& inner) const {
    return {{rotate(inner.axes[0]), rotate(inner.axes[1]), rotate(inner.axes[2])},
            apply(inner.origin),
            scale * inner.scale};
  }
};

}  // namespace velmora::bake
