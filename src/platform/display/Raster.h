// The renderer's raw material: blocks of screen pixels, the Cairo handles to draw on them, and the effects on them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/Effects.h"

struct _cairo;
struct _cairo_surface;

namespace velmora {

class Picture;

/// A number that no other content has had, by which the renderer recognises what it has drawn before.
std::uint64_t nextRevision();

struct CairoRelease {
  void operator()(_cairo* context) const;
  void operator()(_cairo_surface* surface) const;
};
using Context = std::unique_ptr<_cairo, CairoRelease>;
using Surface = std::unique_ptr<_cairo_surface, CairoRelease>;

/// A surface over the stored pixels of a picture.
Surface surfaceOf(const Picture& picture);
Context contextOn(const Surface& surface);
void transform(_cairo* context, const Matrix& matrix);
void setSourceColor(_cairo* context, Rgb color, double alpha);
void addRoundRect(_cairo* context, const Rect& rect, double radius);

Argb unpremultiply(std::uint32_t pixel);
std::uint32_t premultiply(Argb color);

/// The part of a position past its whole pictures, in 32 bits, so that overflow does the repeating.
std::uint32_t wrappedFraction(double value);
/// Copies a run of pixels to where it does not overlap, in blocks of a fixed size that become plain moves. The string
/// copy that a copy of a whole row otherwise becomes runs many times slower on some processors when the target lies a
/// few bytes ahead of the source within a page, as the rows of a window and of the frame shown in it may.
void copyPixelRun(void* target, const void* source, std::size_t count);

/// Premultiplied pixels that lie at `extent` from the origin of what they show.
class Raster {
 public:
  /// Cleared, unless whoever makes it paints every pixel.
  enum class Start { CLEAR, PAINTED_WHOLE };
  explicit Raster(const PixelRect& extent, Start start = Start::CLEAR);

  const PixelRect& extent() const { return _extent; }
  const Surface& surface() const { return _surface; }
  std::size_t byteCount() const { return pixels().size_bytes(); }
  /// Draws in the coordinates of `extent`.
  Context context() const;

  /// Covers the raster with the nearest pixels of a repeating picture; `matrix` takes the picture to `extent`'s space.
  /// Cairo takes several times as long when the picture is turned.
  void fillWithPattern(const Picture& pattern, const Matrix& matrix);
  void apply(const ColorTransform& transform);
  /// `scale` is the size of a logical pixel.
  void apply(const Filter& filter, double scale);
  /// How far the filter draws beyond what it is given.
  static int reachOf(const Filter& filter, double scale);

 private:
  std::span<std::uint32_t> pixels() const;
  void recolor(const ColorMatrixFilter& filter);
  void addShadow(const DropShadowFilter& shadow, double scale);

  PixelRect _extent;
  Surface _surface;
};

}  // namespace velmora
