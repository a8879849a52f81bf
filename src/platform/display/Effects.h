// What changes the look of a display object as a whole: colour transforms, filters and masks.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "platform/display/Geometry.h"

namespace velmora {

/// 0xRRGGBB.
using Rgb = std::uint32_t;
/// 0xAARRGGBB.
using Argb = std::uint32_t;

/// Each channel becomes channel x multiplier + offset, with offsets in units of 0 to 255.
struct ColorTransform {
  float redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  float redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool operator==(const ColorTransform&) const = default;
  /// This transform first, then `next`.
  ColorTransform then(const ColorTransform& next) const;
};

/// A halo behind the object. With a high strength it is a solid rim, about half the blur wide.
struct GlowFilter {
  Rgb color = 0;
  double alpha = 1;
  double blur = 6;
  double strength = 2;

  bool operator==(const GlowFilter&) const = default;
};

/// A glow moved aside.
struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  ///< Degrees, clockwise from the right.
  Rgb color = 0;
  double alpha = 1;
  double blur = 4;
  double strength = 1;

  bool operator==(const DropShadowFilter&) const = default;
};

/// A row for each of red, green, blue and alpha: the weights of the four channels, then an offset of 0 to 255.
struct ColorMatrixFilter {
  std::array<double, 20> matrix{};

  bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, ColorMatrixFilter>;

/// A window in the coordinates of the masked object's parent, so the object can slide behind it.
struct Mask {
  Rect rect;
  double cornerRadius = 0;

  bool operator==(const Mask&) const = default;
};

}  // namespace velmora
