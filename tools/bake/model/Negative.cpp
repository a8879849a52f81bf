/*
 * Turns stored samples into an image by adding the paint. Each sample becomes a premultiplied
 * tint, from solid or shadow with glass laid over it, and the tints of a pixel are averaged.
 * Samples refer to solids by index, so the model must list its solids in the order it had when
 * rendered.
 */
#include "model/Negative.h"

#include <span>

namespace velmora::bake {
namespace {

constexpr Vec SHADOW_COLOUR{.27f, .16f, .11f};

/// A premultiplied colour as the screen shows it.
struct Tint {
  Vec colour{};
  float alpha = 0;
};

// The square root undoes the squaring that Paints applies, so .25 becomes .5. The cap holds
// overbright light at white.
Vec toScreen(Vec linear) {
  const Vec c = lowest(linear, splat(1));
  return {std::sqrt(c.x), std::sqrt(c.y), std::sqrt(c.z)};
}

Vec lit(const Negative::Sample& sample, const Coat& coat) {
  const Vec paint = mix(coat.paint, coat.second, sample.pattern);
  // Light that bounces about in a hollow takes the paint's colour again, which keeps shadows from turning grey.
  const Vec bounce = mix(splat(1), paint * (1 / std::max(largest(paint), .01f)), .55f * saturate(1 - sample.light.y));
  return mix(paint * sample.light * bounce, splat(1), sample.shine);
}

Tint tintOf(const Negative::Sample& sample, const Model& model) {
  Tint tint{SHADOW_COLOUR * sample.shadow, sample.shadow};
  if (sample.solid != Negative::NOTHING) tint = {toScreen(lit(sample, model.solids[sample.solid].coat)), 1};
  if (sample.glass == Negative::NOTHING) return tint;
  // Blending premultiplied colours keeps them premultiplied: glass of .5 over a shadow of .4 gives
  // an alpha of .7.
  return {mix(tint.colour, toScreen(model.solids[sample.glass].coat.paint), sample.glassOpacity),
          std::lerp(tint.alpha, 1.f, sample.glassOpacity)};
}

Rgba pixelOf(std::span<const Negative::Sample> samples, const Model& model) {
  Tint sum;
  for (const Negative::Sample& sample : samples) {
    const Tint tint = tintOf(sample, model);
    sum = {sum.colour + tint.colour, sum.alpha + tint.alpha};
  }
  if (sum.alpha == 0) return {};
  // Dividing by alpha rather than by the count keeps edges from darkening: two solid samples out
  // of five keep their full average colour at an alpha of .4.
  const Vec colour = sum.colour * (1 / sum.alpha);
  return {colour.x, colour.y, colour.z, sum.alpha / static_cast<float>(samples.size())};
}

}  // namespace

Image Negative::develop(const Model& model) const {
  Image image(window.width * DENSITY, window.height * DENSITY);
  for (int y = 0; y < image.height(); ++y) {
    std::span<const Sample> rest = rows[y].samples;
    for (int x = 0; x < image.width(); ++x) {
      // The counts of a row must add up to its samples, since each pixel takes its share from the
      // front of the rest.
      const std::size_t count = rows[y].counts[x];
      image.setPixel(x, y, pixelOf(rest.first(count), model));
      rest = rest.subspan(count);
    }
  }
  return image;
}

}  // namespace velmora::bake
