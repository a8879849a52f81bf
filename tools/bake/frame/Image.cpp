/*
 * Stores 32-bit pixels with premultiplied alpha, row by row, and lets Cairo work on that memory
 * directly. Drawing, cropping and encoding all go through a surface that wraps the vector without
 * copying it. Single pixels are converted to and from plain colours instead.
 */
#include "frame/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora::bake {

// The index just past the last row is the pixel count. It reads _width, which is declared before
// pixels and so already set. Pixels start out as 0, fully transparent.
Image::Image(int width, int height) : _width(width), _height(height), pixels(indexOf(0, height)) {}

Image Image::fromPng(std::string_view png) {
  const auto read = [](void* closure, unsigned char* data, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(closure);
    // `png` itself is the cursor. Truncated data is reported to Cairo and shows up in the surface
    // status below.
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(rest.begin(), length, data);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  };
  const Surface decoded(cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy);
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("not a PNG picture");
  Image image(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
  // Painting onto an empty image converts whatever format Cairo decoded to ARGB32.
  const Canvas target = image.canvas();
  cairo_set_source_surface(target.get(), decoded.get(), 0, 0);
  cairo_paint(target.get());
  return image;
}

std::string Image::toPng() const {
  const auto write = [](void* closure, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  if (cairo_surface_write_to_png_stream(surface().get(), write, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("a picture cannot be encoded");
  }
  return png;
}

// Undoes the premultiplication: 0x80400000 has alpha 128 and red 64, so red comes out as 0.5.
Rgba Image::pixel(int x, int y) const {
  const std::uint32_t value = pixels[indexOf(x, y)];
  const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF); };
  const float alpha = channel(24);
  // Must precede the divisions, as alpha is 0 here.
  if (value == 0) return {};
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

void Image::setPixel(int x, int y, Rgba colour) {
  const auto unit = [](float value) { return std::clamp(value, 0.0F, 1.0F); };
  // Alpha is rounded first and the channels are scaled by the result, so none exceeds alpha, as
  // Cairo's format requires. Alpha 0.5 with red 1 stores 128 for both.
  const float alpha = std::round(unit(colour.alpha) * 255);
  const auto channel = [&](float value) { return static_cast<std::uint32_t>(std::lround(unit(value) * alpha)); };
  pixels[indexOf(x, y)] =
      channel(1) << 24 | channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

PixelBox Image::visibleBox() const {
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (pixels[indexOf(x, y)] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // Right and bottom are exclusive, so right stays 0 only if no pixel is visible.
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right == 0) return {0, 0, DENSITY, DENSITY};
  const auto down = [](int value) { return value / DENSITY * DENSITY; };
  const auto up = [&](int value) { return down(value + DENSITY - 1); };
  // With DENSITY 2, visible columns 3 and 4 give left 3 and right 5, widened to 2 and 6. At an odd
  // image size the box can reach past the edge.
  return {down(left), down(top), up(right) - down(left), up(bottom) - down(top)};
}

Image Image::cropped(PixelBox box) const {
  Image part(box.width, box.height);
  drawOn(part.canvas().get(), -box.x, -box.y);
  return part;
}

// The context holds its own reference to the surface, so the temporary wrapper may go.
Canvas Image::canvas() { return {cairo_create(surface().get()), cairo_destroy}; }

void Image::drawOn(cairo_t* target, double x, double y) const {
  cairo_save(target);
  cairo_set_source_surface(target, surface().get(), x, y);
  cairo_paint(target);
  // Gives the target back its former source.
  cairo_restore(target);
}

Image::Surface Image::surface() const {
  // Cairo has no read-only surface; only canvas() hands one out for writing.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
  // ARGB32 rows of four bytes a pixel need no padding, so the stride is exact.
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, _width, _height, _width * 4),
          cairo_surface_destroy};
}

}  // namespace velmora::bake
