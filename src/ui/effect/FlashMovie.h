// A clip that shows itself for one pass at a time, as the counters do when a flying icon reaches them.
#pragma once

#include "base/movie/MCMoive.h"

namespace velmora {

class FlashMovie final : public MCMoive {
 public:
  FlashMovie(std::string_view symbol, double framesPerSecond, Point position = {});

  /// Goes on top of the container, and leaves it after the pass. Starts again when it is already running.
  void playOnce(Sprite* container);

 private:
  void leave();
};

}  // namespace velmora
