/*
 * Renders an SVG document with librsvg into an image, turning its errors into exceptions.
 */
#include "drawings/Svg.h"

#include <cmath>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace velmora::bake {
namespace {

[[noreturn]] void fail(GError* error) {
  // Copied first, because g_error_free() releases the text.
  const std::string message = error->message;
  g_error_free(error);
  throw std::invalid_argument(message);
}

}  // namespace

Image renderSvg(std::string_view document) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!handle) fail(error);

  double width = 0, height = 0;
  rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height);
  // Rounding before multiplying gives whole logical pixels: with DENSITY 2, a width of 10.4 makes
  // 20 pixels, not 21.
  const RsvgRectangle viewport{0, 0, std::round(width) * DENSITY, std::round(height) * DENSITY};
  Image image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
  if (rsvg_handle_render_document(handle.get(), image.canvas().get(), &viewport, &error) == FALSE) fail(error);
  return image;
}

}  // namespace velmora::bake
