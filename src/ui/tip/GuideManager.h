// Puts the arrows and popups of the tutorial on the guide layer, above every popup and effect.
#pragma once

#include <vector>

#include "base/layout/Aligns.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

namespace velmora {

class ArrowMotion;
class DisplayObject;
class Sprite;

class GuideManager : public Object {
 public:
  void initialize(Sprite* layer);

  /// The arrow moves until the caller stops it.
  Ref<ArrowMotion> arrowTip(Aligns align, const DisplayObject* target, int offset = 10);
  Ref<ArrowMotion> arrowTip(Aligns align, Point globalPoint);
  /// Where, from the point where such an arrow comes to rest, a player may press on it (`ArrowMotion::pressesOn`).
  std::vector<Point> arrowPresses(Aligns align, double shaft) const;
  /// What such an arrow covers on its swing (`ArrowMotion::sweptOn`).
  Rect arrowSweep(Aligns align) const;
  /// On whole pixels.
  void addGuidePopup(DisplayObject* view, double x, double y);
  /// Removes everything from the layer.
  void clear();

 protected:
  Weak<Sprite> container;
};

}  // namespace velmora
