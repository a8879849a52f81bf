/*
 * Photographs models and keeps the finished PNGs in the cache under a text that names the kind of
 * picture, the shot and the model. On the way to a new picture, expose() renders the geometry once
 * for each shot and develops it in the model's colours; the public methods then crop, veil, tile
 * or paper the image. The distance grid and the negatives are shared by all shots of one Studio,
 * without a lock.
 */
#include "catalogue/Studio.h"

#include <fmt/format.h>

#include "catalogue/WallSheet.h"

namespace velmora::bake {
namespace {

constexpr Recipe RECIPE{"model", 2};

// Part of the cache keys and the whole key of a negative. Anything new in a shot that changes the
// render must be written here too, or two different shots would share one picture.
std::string describe(const Shot& shot) {
  const Window window = shot.window.value_or(Window{});
  std::string text =
      fmt::format("{} {} {} {} {}", static_cast<int>(shot.backing), window.x, window.y, window.width, window.height);
  for (const Vec v : {shot.camera.origin, shot.camera.across, shot.camera.down, shot.camera.towardsLight})
    text += fmt::format(" {} {} {}", v.x, v.y, v.z);
  return text;
}

// The box is in image pixels and the window in logical ones, hence the division by DENSITY. If 20
// logical pixels go at the left, a window at -85 moves to -65.
void crop(Image& image, Window& window) {
  const PixelBox box = image.visibleBox();
  image = image.cropped(box);
  window = {window.x + box.x / DENSITY, window.y + box.y / DENSITY, box.width / DENSITY, box.height / DENSITY};
}

// Follows each pixel's line of sight to the plane of the model's top and paints a barely visible
// white where it meets the footprint and the pixel is still empty. At -.05 a point is within
// MARGIN, at -.2 it is not. The camera must look down, as eye.z is a divisor. Callers crop
// afterwards, so that the veil counts towards what is kept.
void veilTop(Image& image, Window window, const Camera& camera, Vec size) {
  constexpr Rgba VEIL{1, 1, 1, 2.f / 255};
  constexpr float MARGIN = .1f;
  const Vec eye = camera.towardsEye();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Vec p = camera.unproject(static_cast<float>(window.x) + (static_cast<float>(x) + .5f) / DENSITY,
                                     static_cast<float>(window.y) + (static_cast<float>(y) + .5f) / DENSITY);
      const Vec top = p + eye * ((size.z - p.z) / eye.z);
      if (smallest(lowest(top, size - top)) > -MARGIN && image.pixel(x, y).alpha == 0) image.setPixel(x, y, VEIL);
    }
}

/// The model with as much of its eight neighbours as can show in it or shade it.
Model surrounded(const Model& model) {
  const Bounds near = Bounds{{}, model.size}.grown(DistanceGrid::REACH);
  // The field keeps the size of the single model, so exposeTexture() still frames one tile and not
  // nine.
  Model field{model.size};
  for (const float x : {-model.size.x, 0.f, model.size.x})
    for (const float y : {-model.size.y, 0.f, model.size.y})
      for (Solid solid : model.solids) {
        const Placement shift{.origin = {x, y, 0}};
        solid.shape.placement = shift * solid.shape.placement;
        for (Shape& cut : solid.cuts) cut.placement = shift * cut.placement;
        if (!solid.shape.bounds().clipped(near).empty()) field.solids.push_back(std::move(solid));
      }
  return field;
}

}  // namespace

Photo Studio::shoot(const Model& model, const Shot& shot) {
  return cached("plain" + describe(shot) + model.fingerprint(), [&] {
    Exposure exposure = expose(model, shot);
    if (!shot.window) crop(exposure.image, exposure.window);
    return exposure;
  });
}

Photo Studio::shootCarrier(const Model& model, const Shot& shot) {
  return cached("carrier" + describe(shot) + model.fingerprint(), [&] {
    Exposure exposure = expose(model, shot);
    veilTop(exposure.image, exposure.window, shot.camera, model.size);
    crop(exposure.image, exposure.window);
    return exposure;
  });
}

Photo Studio::shootTexture(const Model& model) {
  return cached("texture" + model.fingerprint(), [&] { return exposeTexture(model); });
}

Photo Studio::shootWallpaper(const Model& model) {
  return cached("wallpaper" + model.fingerprint(), [&] { return Exposure{wallSheet(exposeTexture(model).image), {}}; });
}

// The ground's own bytes are in the key, so a changed ground makes a new scene. Tiles start at the
// picture's top-left corner, not at the camera's origin, and the subject is drawn last to lie over
// them.
Photo Studio::shootOn(const Photo& ground, const Model& model, const Shot& shot) {
  return cached("scene" + ground.png + describe(shot) + model.fingerprint(), [&] {
    const auto [subject, window] = expose(model, shot);
    const Image tile = Image::fromPng(ground.png);
    Image scene(subject.width(), subject.height());
    for (int y = 0; y < scene.height(); y += tile.height())
      for (int x = 0; x < scene.width(); x += tile.width()) tile.drawOn(scene.canvas().get(), x, y);
    subject.drawOn(scene.canvas().get(), 0, 0);
    return Exposure{std::move(scene), window};
  });
}

// The grid comes from the first model and the negatives are keyed by shot alone, so a later model
// of another shape would get the wrong geometry. A texture shot passes the surrounded model, which
// is a different shape from the model by itself.
Studio::Exposure Studio::expose(const Model& model, const Shot& shot) {
  if (!grid) grid = std::make_unique<DistanceGrid>(model);
  const auto [known, isNew] = negatives.try_emplace(describe(shot));
  if (isNew) known->second = render(model, *grid, shot);
  return {known->second.develop(model), known->second.window};
}

// The window is cut to whole cells: a size of 4.5 counts as 4.
Studio::Exposure Studio::exposeTexture(const Model& model) {
  const Window window{0, 0, static_cast<int>(model.size.x) * CELL, static_cast<int>(model.size.y) * CELL};
  return expose(surrounded(model), {.camera = Camera::above(), .window = window});
}

Photo Studio::cached(const std::string& source, const std::function<Exposure()>& make) const {
  Baked baked = cache.fetch(RECIPE, source, [&] {
    const auto [image, window] = make();
    return Baked{{image.toPng()}, {{"x", window.x}, {"y", window.y}}};
  });
  return {std::move(baked.files.front()), baked.facts.at("x"), baked.facts.at("y")};
}

}  // namespace velmora::bake
