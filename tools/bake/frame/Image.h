// Pixels in memory, in the layout Cairo draws on, and their PNG form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace velmora::bake {

/// Baked pixels per logical pixel.
inline constexpr int DENSITY = 2;

/// Channels from 0 to 1, not multiplied by alpha.
struct Rgba {
  float red = 0, green = 0, blue = 0, alpha = 0;
};

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  static Image fromPng(std::string_view png);
  std::string toPng() const;

  int width() const { return _width; }
  int height() const { return _height; }

  Rgba pixel(int x, int y) const;
  /// A colour without alpha is stored as exactly 0, which the game takes for "not hit".
  void setPixel(int x, int y, Rgba colour);

  /// The least box around every visible pixel, grown to multiples of DENSITY; one logical pixel for an empty image.
  PixelBox visibleBox() const;
  /// Whatever of the box lies outside the image comes out empty.
  Image cropped(PixelBox box) const;

  /// Draws straight into this image, which must outlive the canvas.
  Canvas canvas();
  void drawOn(cairo_t* target, double x, double y) const;

 private:
  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

  Surface surface() const;
  std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

  int _width = 0;
  int _height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace velmora::bake
