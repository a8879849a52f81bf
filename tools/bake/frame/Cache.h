// Remembers costly results under the hash of everything they were made from. Any number of threads and bakers may
// share one folder.
#pragma once

#include <functional>

#include "frame/Files.h"

namespace velmora::bake {

/// One result: encoded files (PNG, WAV) and whatever was measured while making them.
struct Baked {
  std::vector<std::string> files{};
  Json facts{};
};

/// A producer of results. Raise its version whenever its code makes something else of the same source.
struct Recipe {
  std::string_view name;
  int version = 1;
};

class Cache {
 public:
  explicit Cache(std::filesystem::path cacheFolder) : folder(std::move(cacheFolder)) {}

  /// The remembered result for this source, or else what `make` gives.
  Baked fetch(Recipe recipe, std::string_view source, const std::function<Baked()>& make) const;

 private:
  std::filesystem::path folder;
};

}  // namespace velmora::bake
