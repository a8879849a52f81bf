// Lets the player drag a row or a column behind its window and fling it, and tells a tap from the end of a drag.
#pragma once

#include <cstdint>

#include "base/layout/LineLayout.h"
#include "base/signals/Signal.h"
#include "platform/display/InputEvents.h"

namespace velmora {

class SwipeScroller final : public Object {
 public:
  /// Whenever the player or a call has moved the content, and after each step of a slide.
  Signal moved{this};
  /// Hears of a press and release on the content without a sweep, with the object released over.
  Callback<DisplayObject*> tapped;

  explicit SwipeScroller(Sprite* content, Axis axis = Axis::X);

  /// The content's position when scrolled to its end, and at its start. Equal ones mean that it does not scroll.
  void setRange(double min, double max);
  bool isAtStart() const { return minimum == maximum || position() >= maximum; }
  bool isAtEnd() const { return minimum == maximum || position() <= minimum; }
  /// Both keep within the range.
  void jumpTo(double target);
  void slideTo(double target, double seconds);

 private:
  struct Sample {
    double at = 0;
    std::int64_t timeMs = 0;
  };

  double position() const;
  void place(double target);
  Sample sampleOf(const PointerEvent& event) const;
  void onPress(const PointerEvent& event);
  void onMove(const PointerEvent& event);
  void onRelease(const PointerEvent& event);

  Ref<Sprite> content;
  Axis axis;
  double minimum = 0;
  double maximum = 0;
  /// The speed of a fling is measured from the older sample, which is some 50 to 100 milliseconds old.
  Sample newer;
  Sample older;
  double grabOffset = 0;
  bool isSweep = false;
};

}  // namespace velmora
