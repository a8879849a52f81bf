// A movie over one timeline clip of the bundles. It starts playing as soon as it has the clip.
//
//   movie = addNew<MCMoive>(AppDomainUtil::instantiate("LoadingMovie"), 10);
//   Game::frameTicker().addElement(movie);
#pragma once

#include "base/movie/BaseMovie.h"
#include "platform/display/Clip.h"

namespace velmora {

class MCMoive : public BaseMovie {
 public:
  explicit MCMoive(Clip* clip, double framesPerSecond = 30, bool loop = true);

  Clip* source() const { return _source.get(); }

  /// Swaps the clip. One without frames leaves the movie empty.
  void reset(Clip* clip, double framesPerSecond = 30, bool loop = true);
  void play() override;

 protected:
  void render() override;

 private:
  Ref<Clip> _source;
};

}  // namespace velmora
