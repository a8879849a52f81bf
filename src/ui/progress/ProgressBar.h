// A front picture that is revealed from the left, over a back picture.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class ProgressBar : public Sprite {
 public:
  /// (x, y) is the place of the front on the back.
  ProgressBar(std::string_view backSymbol, std::string_view frontSymbol, double x = 0, double y = 0);

  /// From 0 to 1; not-a-number counts as 0.
  double progress() const { return _progress; }
  void setProgress(double progress);

 private:
  Ref<DisplayObject> front;
  double _progress = 0;
};

}  // namespace velmora
