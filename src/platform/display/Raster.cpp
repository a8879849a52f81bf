/*
 * Allocates blocks of premultiplied pixels and changes them in two ways: through Cairo contexts,
 * and by writing to the memory directly. Colour effects turn each pixel into straight colour,
 * change it and premultiply it again, while glows and shadows blur the alpha channel and lay the
 * tinted result beneath the picture. Effects never enlarge a raster, so room for a halo has to be
 * in its extent from the start, as measured by `reachOf`. Code that writes pixels directly must
 * mark the surface dirty before Cairo uses it again.
 */
#include "platform/display/Raster.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include <cairo.h>

#include "platform/display/Picture.h"

namespace velmora {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;
// A blur of 10 at scale 2 gives a sigma of 8, and with 2.5 sigmas reached a radius of 20 pixels.
constexpr double SIGMA_PER_BLUR = 0.4;
constexpr double SIGMAS_REACHED = 2.5;

/// Alpha, red, green, blue.
constexpr std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}
// Index 0 is alpha, then red, green and blue, the order that the tables and loops below share.
constexpr std::uint32_t channel(std::uint32_t pixel, int index) { return pixel >> (24 - 8 * index) & 0xFF; }

// Treats a glow as a shadow at distance 0, so that one routine draws both. `std::get` throws for
// any other filter, so callers must sort out colour matrices first.
DropShadowFilter asShadow(const Filter& filter) {
  if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
    return {.distance = 0, .color = glow->color, .alpha = glow->alpha, .blur = glow->blur, .strength = glow->strength};
  }
  return std::get<DropShadowFilter>(filter);
}

// Serves both the blur and `reachOf`, which keeps the margin as wide as the blur really spreads.
// The limit of 128 also bounds the number of weights to 257.
int blurRadius(double blur, double scale) {
  constexpr double LARGEST = 128;
  return static_cast<int>(std::clamp(std::ceil(blur * scale * SIGMA_PER_BLUR * SIGMAS_REACHED), 0.0, LARGEST));
}

/// A bell curve rather than a box, so that a rim is round at the corners.
std::vector<float> bellWeights(double blur, double scale) {
  const int radius = blurRadius(blur, scale);
  // The lower limit avoids 0 / 0 when there is no blur: the radius is then 0 and the single weight
  // 1, which leaves the values as they are.
  const double sigma = std::max(blur * scale * SIGMA_PER_BLUR, 0.01);
  std::vector<float> weights;
  float total = 0;
  for (int offset = -radius; offset <= radius; ++offset) {
    total += weights.emplace_back(std::exp(-offset * offset / (2 * sigma * sigma)));
  }
  // The cut-off tails would otherwise darken the result; with a sum of 1, an evenly covered area
  // keeps its value.
  for (float& weight : weights) weight /= total;
  return weights;
}

/// Blurs along one axis. The values have an empty margin, so a row may run on into the next.
std::vector<float> blurAlong(const std::vector<float>& values, const std::vector<float>& weights, std::ptrdiff_t step) {
  std::vector<float> result(values.size());
  for (std::ptrdiff_t tap = 0; tap < std::ssize(weights); ++tap) {
    // Each tap adds the whole array, moved by a multiple of `step`: 1 blurs along rows, the row
    // width along columns. Five weights at step 100 give shifts of -200, -100, 0, 100 and 200, and
    // the loop bounds leave out whatever would be read beyond either end.
    const std::ptrdiff_t shift = (tap - std::ssize(weights) / 2) * step;
    const std::ptrdiff_t end = std::ssize(values) - std::max<std::ptrdiff_t>(shift, 0);
    const float weight = weights[tap];
    for (std::ptrdiff_t index = std::max<std::ptrdiff_t>(-shift, 0); index < end; ++index) {
      result[index] += weight * values[index + shift];
    }
  }
  return result;
}

/// Pixels left as the allocator gives them: clearing what is about to be painted over would touch every byte once
/// more. Null when there is no memory for them.
Surface uncleared(const PixelRect& extent) {
  // Cairo tells user data apart by the address of the key, not by its content, so the key must be
  // static.
  static const cairo_user_data_key_t PIXELS{};
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, extent.width);
  void* pixels = std::malloc(static_cast<std::size_t>(stride) * extent.height);
  if (pixels == nullptr) return nullptr;
  Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                      extent.width, extent.height, stride));
  // The surface frees the pixels when it goes.
  if (cairo_surface_set_user_data(surface.get(), &PIXELS, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
    // Without the user data nothing would free the pixels, so it is done by hand, after the
    // surface that points at them is gone. The null result makes the constructor fall back to a
    // cleared surface.
    surface.reset();
    std::free(pixels);
  }
  return surface;
}

}  // namespace

std::uint64_t nextRevision() {
  // Atomic, so that threads asking at the same time still get different numbers. Counting starts
  // at 1.
  static std::atomic<std::uint64_t> count;
  return ++count;
}

void CairoRelease::operator()(cairo_t* context) const { cairo_destroy(context); }

void CairoRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

// The surface borrows the pixels without copying them, so it must not outlive them or any
// reallocation of them.
Surface surfaceOf(const Picture& picture) {
  const int width = picture.width() * picture.density();
  // Cairo has no read-only surfaces; whoever draws on this one has asked the picture for editable pixels.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.storedPixels().data()));
  return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width,
                                                     picture.height() * picture.density(), width * 4));
}

Context contextOn(const Surface& surface) { return Context(cairo_create(surface.get())); }

// Both matrices list their fields in the same order. Cairo applies the new one to coordinates
// before whatever the context already holds.
void transform(cairo_t* context, const Matrix& matrix) {
  const cairo_matrix_t same{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  cairo_transform(context, &same);
}

void setSourceColor(cairo_t* context, Rgb color, double alpha) {
  cairo_set_source_rgba(context, channel(color, 1) / 255.0, channel(color, 2) / 255.0, channel(color, 3) / 255.0,
                        alpha);
}

// Limits the radius to half the shorter side, so a 30 by 10 box asked for 8 gets 5.
void addRoundRect(cairo_t* context, const Rect& rect, double radius) {
  radius = std::max(std::min({radius, rect.width / 2, rect.height / 2}), 0.0);
  const Rect centres = rect.grown(-radius);
  // Otherwise the first arc would be joined by a line to wherever the path stood before.
  cairo_new_sub_path(context);
  // Cairo joins each arc to the end of the one before, which draws three of the sides; closing the
  // path adds the right one.
  cairo_arc(context, centres.right(), centres.bottom(), radius, 0, 90 * DEGREE);
  cairo_arc(context, centres.x, centres.bottom(), radius, 90 * DEGREE, 180 * DEGREE);
  cairo_arc(context, centres.x, centres.y, radius, 180 * DEGREE, 270 * DEGREE);
  cairo_arc(context, centres.right(), centres.y, radius, 270 * DEGREE, 360 * DEGREE);
  cairo_close_path(context);
}

// Gives 0x40000000 for 1.25 and 0xC0000000 for -0.25. A tiny negative value can round to exactly
// 1, that is 2^32, which does not fit 32 bits; the step through 64 bits makes it wrap to 0.
std::uint32_t wrappedFraction(double value) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>((value - std::floor(value)) * 0x1p32));
}

void copyPixelRun(void* target, const void* source, std::size_t count) {
  constexpr std::size_t BLOCK = 8 * sizeof(std::uint32_t);
  auto* to = static_cast<std::byte*>(target);
  const auto* from = static_cast<const std::byte*>(source);
  const std::size_t bytes = count * sizeof(std::uint32_t);
  std::size_t done = 0;
  // 20 pixels are 80 bytes: two blocks of 32, and 16 bytes left for the last copy.
  for (; done + BLOCK <= bytes; done += BLOCK) std::memcpy(to + done, from + done, BLOCK);
  std::memcpy(to + done, from + done, bytes - done);
}

Argb unpremultiply(std::uint32_t pixel) {
  const std::uint32_t alpha = channel(pixel, 0);
  if (alpha == 0 || alpha == 255) return alpha == 0 ? 0 : pixel;
  // Adding half the alpha rounds to nearest: red 64 at alpha 128 becomes 128. The limit catches a
  // channel larger than its alpha, which would spill into its neighbour when packed.
  const auto straight = [&](int index) { return std::min((channel(pixel, index) * 255 + alpha / 2) / alpha, 255U); };
  return pack(alpha, straight(1), straight(2), straight(3));
}

// Rounds to nearest. Alpha 0 gives a pixel of 0 whatever the colour, which is what the effects
// test for.
std::uint32_t premultiply(Argb color) {
  const std::uint32_t alpha = channel(color, 0);
  const auto weighted = [&](int index) { return (channel(color, index) * alpha + 127) / 255; };
  return pack(alpha, weighted(1), weighted(2), weighted(3));
}

// Combines both steps into one: times 2 plus 10, then times 0.5 plus 20, is times 1 plus 25.
// Nothing is clamped in between, so the result can differ from applying the two to a raster in
// turn.
ColorTransform ColorTransform::then(const ColorTransform& next) const {
  return {redMultiplier * next.redMultiplier,
          greenMultiplier * next.greenMultiplier,
          blueMultiplier * next.blueMultiplier,
          alphaMultiplier * next.alphaMultiplier,
          redOffset * next.redMultiplier + next.redOffset,
          greenOffset * next.greenMultiplier + next.greenOffset,
          blueOffset * next.blueMultiplier + next.blueOffset,
          alphaOffset * next.alphaMultiplier + next.alphaOffset};
}

Raster::Raster(const PixelRect& extent, Start start) : _extent(extent) {
  if (start == Start::PAINTED_WHOLE && !extent.empty()) _surface = uncleared(extent);
  if (!_surface) _surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, extent.width, extent.height));
}

Context Raster::context() const {
  Context context = contextOn(_surface);
  cairo_translate(context.get(), -_extent.x, -_extent.y);
  return context;
}

// Counts on rows without padding, which holds for 32-bit pixels.
std::span<std::uint32_t> Raster::pixels() const {
  auto* first = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface.get()));
  return {first, first != nullptr ? static_cast<std::size_t>(_extent.width) * _extent.height : 0};
}

void Raster::fillWithPattern(const Picture& pattern, const Matrix& matrix) {
  const auto source = pattern.storedPixels();
  const std::uint64_t width = pattern.width() * pattern.density();
  const std::uint64_t height = pattern.height() * pattern.density();
  // Takes a place in the raster to fractions of the picture, where 1 is a whole repeat.
  const Matrix toSource = matrix.inverted().then(Matrix::scaling(1.0 / pattern.width(), 1.0 / pattern.height()));
  const std::uint32_t stepU = wrappedFraction(toSource.a);
  const std::uint32_t stepV = wrappedFraction(toSource.b);
  auto target = pixels().begin();
  for (int y = _extent.y; y < _extent.bottom(); ++y) {
    // Samples at pixel centres. Starting each row afresh keeps the rounding of the steps from
    // adding up down the raster.
    const Point start = toSource.apply(Point{_extent.x + 0.5, y + 0.5});
    std::uint32_t u = wrappedFraction(start.x);
    std::uint32_t v = wrappedFraction(start.y);
    // Multiplying a 32-bit fraction by the size and keeping the upper half gives an index always
    // below the size: 0xC0000000 of 200 columns is column 150. The 64-bit sizes keep the product
    // from overflowing.
    for (int x = 0; x < _extent.width; ++x, u += stepU, v += stepV)
      *target++ = source[(v * height >> 32) * width + (u * width >> 32)];
  }
  cairo_surface_mark_dirty(_surface.get());
}

void Raster::apply(const ColorTransform& transform) {
  const std::array multipliers{transform.alphaMultiplier, transform.redMultiplier, transform.greenMultiplier,
                               transform.blueMultiplier};
  const std::array offsets{transform.alphaOffset, transform.redOffset, transform.greenOffset, transform.blueOffset};
  // Working out 256 results per channel once spares the arithmetic for every pixel. With
  // multiplier 0.5 and offset 20, 200 becomes 120.
  std::array<std::array<std::uint8_t, 256>, 4> tables{};
  for (int index = 0; index < 4; ++index) {
    for (int value = 0; value < 256; ++value) {
      tables[index][value] =
          static_cast<std::uint8_t>(std::clamp(value * multipliers[index] + offsets[index], 0.F, 255.F));
    }
  }
  for (std::uint32_t& pixel : pixels()) {
    // Empty pixels stay empty even when the alpha offset is positive.
    if (pixel == 0) continue;
    const Argb color = unpremultiply(pixel);
    const auto mapped = [&](int index) { return tables[index][channel(color, index)]; };
    pixel = premultiply(pack(mapped(0), mapped(1), mapped(2), mapped(3)));
  }
  cairo_surface_mark_dirty(_surface.get());
}

void Raster::apply(const Filter& filter, double scale) {
  if (const auto* matrix = std::get_if<ColorMatrixFilter>(&filter)) {
    recolor(*matrix);
  } else {
    addShadow(asShadow(filter), scale);
  }
  cairo_surface_mark_dirty(_surface.get());
}

int Raster::reachOf(const Filter& filter, double scale) {
  if (std::holds_alternative<ColorMatrixFilter>(filter)) return 0;
  const DropShadowFilter shadow = asShadow(filter);
  // Holds for every direction, whatever the angle: blur 10 and distance 4 at scale 2 reach 20 + 8
  // = 28 pixels.
  return blurRadius(shadow.blur, scale) + static_cast<int>(std::ceil(std::abs(shadow.distance) * scale));
}

void Raster::recolor(const ColorMatrixFilter& filter) {
  for (std::uint32_t& pixel : pixels()) {
    if (pixel == 0) continue;
    const Argb color = unpremultiply(pixel);
    // Rows 0 to 3 produce red, green, blue and alpha. Each has four weights in that same order and
    // a constant on the 0 to 255 scale.
    const auto mixed = [&](std::size_t row) {
      const auto weights = std::span(filter.matrix).subspan(row * 5, 5);
      const double value = weights[0] * channel(color, 1) + weights[1] * channel(color, 2) +
                           weights[2] * channel(color, 3) + weights[3] * channel(color, 0) + weights[4];
      return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0));
    };
    pixel = premultiply(pack(mixed(3), mixed(0), mixed(1), mixed(2)));
  }
}

void Raster::addShadow(const DropShadowFilter& shadow, double scale) {
  const auto source = pixels();
  std::vector<float> cover(source.size());
  std::ranges::transform(source, cover.begin(), [](std::uint32_t pixel) { return channel(pixel, 0); });
  const auto weights = bellWeights(shadow.blur, scale);
  // One pass along rows and one along columns equal a full two-dimensional bell, at the cost of
  // two rows of weights per pixel instead of a square.
  cover = blurAlong(blurAlong(cover, weights, 1), weights, _extent.width);

  const Raster halo(_extent);
  std::ranges::transform(cover, halo.pixels().begin(), [&](float value) {
    // Strength is clamped before alpha applies, so it thickens the halo without exceeding the
    // shadow's opacity: cover 100 at strength 3 and alpha 0.5 goes to 255, then 127.
    const double alpha = std::clamp(value * shadow.strength, 0.0, 255.0) * std::clamp(shadow.alpha, 0.0, 1.0);
    return premultiply(static_cast<std::uint32_t>(alpha) << 24 | (shadow.color & 0xFFFFFF));
  });
  cairo_surface_mark_dirty(halo._surface.get());

  // Not `context()`, whose translation would misplace the halo: both surfaces share one extent and
  // line up at 0, 0.
  const Context context = contextOn(_surface);
  const double distance = shadow.distance * scale;
  cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OVER);
  // Whole pixels keep the halo from being resampled. Distance 4 at scale 2 and 45 degrees moves it
  // 6 right and 6 down.
  cairo_set_source_surface(context.get(), halo._surface.get(), std::round(distance * std::cos(shadow.angle * DEGREE)),
                           std::round(distance * std::sin(shadow.angle * DEGREE)));
  cairo_paint(context.get());
}

}  // namespace velmora
