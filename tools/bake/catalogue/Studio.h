// Takes the pictures of models that the game needs, through the cache.
#pragma once

#include <memory>

#include "frame/Cache.h"
#include "model/Renderer.h"

namespace velmora::bake {

struct Photo {
  std::string png{};
  /// The top-left corner from the camera's origin, in logical pixels.
  int x = 0, y = 0;
};

/// One studio serves one piece of geometry: the models given to it may differ only in colour, and share their renders.
class Studio {
 public:
  explicit Studio(const Cache& pictures) : cache(pictures) {}

  /// Cropped to what shows, unless the shot has a window.
  Photo shoot(const Model& model, const Shot& shot);
  /// The whole top of the footprint can be hit, however round the table: the game finds a carrier by its pixels.
  Photo shootCarrier(const Model& model, const Shot& shot);
  /// From above, as a texture that repeats without a seam.
  Photo shootTexture(const Model& model);
  /// The sheet of a tall and a short wall block, papered with the model's texture.
  Photo shootWallpaper(const Model& model);
  /// With a texture repeated behind it.
  Photo shootOn(const Photo& ground, const Model& model, const Shot& shot);

 private:
  struct Exposure {
    Image image;
    Window window;
  };

  Exposure expose(const Model& model, const Shot& shot);
  Exposure exposeTexture(const Model& model);
  Photo cached(const std::string& source, const std::function<Exposure()>& make) const;

  const Cache& cache;
  std::unique_ptr<DistanceGrid> grid;
  std::map<std::string, Negative> negatives;
};

}  // namespace velmora::bake
