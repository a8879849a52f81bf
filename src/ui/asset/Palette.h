// The colours of the game's look, for what views draw or write themselves.
#pragma once

#include "platform/display/Effects.h"

namespace velmora::Palette {

inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb CREAM = 0xFFF9EC;
inline constexpr Rgb SAND = 0xE6CFA8;
inline constexpr Rgb INK = 0x5B3A24;
inline constexpr Rgb TEAL = 0x4FB3A9;
inline constexpr Rgb DARK_TEAL = 0x2C7F77;
inline constexpr Rgb CORAL = 0xF2806B;
inline constexpr Rgb DARK_CORAL = 0xB9503D;
inline constexpr Rgb SUN = 0xF7C948;
inline constexpr Rgb LEAF = 0x5DB85C;
inline constexpr Rgb WALNUT = 0x9A6238;
/// The outline of the periwinkle pictures.
inline constexpr Rgb DARK_PERIWINKLE = 0x4352A3;

}  // namespace velmora::Palette
