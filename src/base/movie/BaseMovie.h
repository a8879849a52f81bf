// Plays numbered frames at a rate of its own. It advances only while its owner has it in a tick engine.
#pragma once

#include "base/signals/Signal.h"
#include "base/tick/ITick.h"
#include "platform/display/Sprite.h"

namespace velmora {

/// The end of a pass takes back one frame's time too little, so later passes of a loop begin with the second frame.
class BaseMovie : public Sprite, public ITick {
 public:
  /// At the end of every pass, also of a loop.
  Signal completed{this};

  /// From the first frame.
  virtual void play();
  /// The frame that is shown stays.
  void stop() { isPlay = false; }
  void tick(std::chrono::milliseconds elapsed) override;

 protected:
  void setUp(int frames, double framesPerSecond, bool looping);
  /// Shows `currentFrame`.
  virtual void render() {}
  virtual void checkComplete();

  /// Counted from 0.
  int currentFrame = 0;

 private:
  bool isPlay = false;
  bool loop = true;
  int totalFrame = 0;
  int currentTime = 0;
  int totalTime = 0;
  double defaultFrameDuration = 0;
};

}  // namespace velmora
