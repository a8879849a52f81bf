// The shared colour-matrix filters.
#pragma once

#include "platform/display/Effects.h"

namespace velmora::ColorFilter {

// Builds 4x5 colour matrices at compile time; each row makes one output channel from red, green,
// blue, alpha and a constant, so brightness shifts the three colours equally and keeps alpha.
constexpr ColorMatrixFilter brightness(double offset) {
  return {{1, 0, 0, 0, offset, 0, 1, 0, 0, offset, 0, 0, 1, 0, offset, 0, 0, 0, 1, 0}};
}

// White gives 0.99 * 255, about 252, in each channel.
inline constexpr ColorMatrixFilter GREY{
    {0.33, 0.33, 0.33, 0, 0, 0.33, 0.33, 0.33, 0, 0, 0.33, 0.33, 0.33, 0, 0, 0, 0, 0, 1, 0}};
inline constexpr ColorMatrixFilter HIGHLIGHT = brightness(30);
inline constexpr ColorMatrixFilter LESS_HIGHLIGHT = brightness(15);
inline constexpr ColorMatrixFilter DARK = brightness(-20);
inline constexpr ColorMatrixFilter HEAVY_DARK = brightness(-40);

}  // namespace velmora::ColorFilter
