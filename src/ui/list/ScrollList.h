// A tall list behind a window, which is dragged up and down, with a scroll bar beside it. A list that fits its window
// has no bar and does not move.
//
//   addNew<ScrollList>(cards, ScrollList::Layout{.window = {35, 95, 610, 440}, .bar = {670, 80}});
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class ScrollList final : public Sprite {
 public:
  static constexpr double BAR_HEIGHT = 469;

  struct Layout {
    Rect window;
    /// The top-left corner of the scroll bar.
    Point bar;
  };

  /// The content is measured here, from its origin down, and should keep its height.
  ScrollList(Sprite* content, const Layout& layout);

  /// How much of the list lies above the window.
  double scrolled() const;
  void setScrollEnabled(bool enabled) { scrollEnabled = enabled; }

 private:
  void createBar(Point corner);
  void scrollTo(double distance);
  void startDrag();
  void followPointer();
  void endDrag();
  void onWheel(const PointerEvent& wheel);

  Ref<Sprite> list;
  /// Empty while the list fits.
  Ref<DisplayObject> thumb;
  Rect window;
  double listHeight;
  double barTop;
  double pressY = 0;
  double lastPointerY = 0;
  bool scrollEnabled = true;
};

}  // namespace velmora
