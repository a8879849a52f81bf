// A timeline clip: numbered frames, of which one is shown.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace velmora {

/// The frames of a clip, shared by all that play it.
struct ClipData : Object {
  struct Frame {
    Ref<Picture> picture;
    /// The picture's top-left corner, from the clip's origin.
    Point offset;
  };

  std::vector<Frame> frames;
};

class Clip : public Sprite {
 public:
  /// Holds frame 1. Without data it has no frames.
  explicit Clip(ClipData* data = nullptr);

  int totalFrames() const;
  /// Counted from 1.
  int currentFrame() const { return _currentFrame; }
  void gotoAndStop(int frame);

  /// Loops by itself at the given rate.
  void play(double framesPerSecond = 30);
  void stop();

 private:
  void show(int frame);
  void advance();

  Ref<ClipData> data;
  Ref<Bitmap> bitmap;
  int _currentFrame = 1;
  double frameMs = 0;
  double frameShownAtMs = 0;
};

}  // namespace velmora
