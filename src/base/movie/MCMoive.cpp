/*
 * Frames counted from 0 are shown as clip positions counted from 1, and a reset swaps the child
 * clip, sets the timing and starts over.
 */
#include "base/movie/MCMoive.h"

namespace velmora {

MCMoive::MCMoive(Clip* clip, double framesPerSecond, bool loop) { reset(clip, framesPerSecond, loop); }

void MCMoive::reset(Clip* clip, double framesPerSecond, bool loop) {
  removeChild(_source.get());
  const int frames = clip == nullptr ? 0 : clip->totalFrames();
  _source = share(frames > 0 ? clip : nullptr);
  setUp(frames, framesPerSecond, loop);
  if (_source) addChild(_source.get());
  // Being qualified, this call bypasses a subclass's own play.
  MCMoive::play();
}

void MCMoive::play() {
  BaseMovie::play();
  MCMoive::render();
}

void MCMoive::render() {
  if (_source) _source->gotoAndStop(currentFrame + 1);
}

}  // namespace velmora
