/*
 * Elapsed milliseconds become a frame number: tick adds them up, steps over as many frames as they
 * cover and renders once at most. setUp has to come first, since tick does nothing while there are
 * no frames.
 */
#include "base/movie/BaseMovie.h"

#include "platform/core/Text.h"

namespace velmora {

void BaseMovie::setUp(int frames, double framesPerSecond, bool looping) {
  loop = looping;
  totalFrame = frames;
  defaultFrameDuration = 1000 / framesPerSecond;
  totalTime = truncateToInt((frames - 1) * defaultFrameDuration);
}

void BaseMovie::play() {
  isPlay = true;
  currentTime = 0;
  currentFrame = 0;
}

void BaseMovie::tick(std::chrono::milliseconds elapsed) {
  if (!isPlay || totalFrame == 0) return;
  const int previousFrame = currentFrame;
  currentTime += static_cast<int>(elapsed.count());
  while (currentTime >= currentFrame * defaultFrameDuration + defaultFrameDuration) {
    if (++currentFrame < totalFrame) continue;
    // A single frame has no time to take back, and would end passes for ever.
    currentTime = totalTime > 0 ? currentTime - totalTime : 0;
    checkComplete();
    // A pass that ends without looping leaves currentFrame equal to totalFrame, one past the last
    // frame, so it must not reach render.
    if (!isPlay) return;
  }
  if (currentFrame != previousFrame) render();
}

void BaseMovie::checkComplete() {
  if (loop) {
    currentFrame = 0;
  } else {
    stop();
  }
  completed.dispatch();
}

}  // namespace velmora
