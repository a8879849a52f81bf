// What every stage of a bake works with.
#pragma once

#include <optional>

#include "frame/Cache.h"
#include "frame/Output.h"

namespace velmora::bake {

struct Workshop {
  std::filesystem::path content;
  Cache cache;
  /// Where contact sheets go, when they are wanted.
  std::optional<std::filesystem::path> sheets{};
  Output output{};
};

}  // namespace velmora::bake
