/*
 * Passes tutorial arrows, popups and questions about an arrow's reach on to one display layer.
 * That layer is held weakly, so `initialize` must come first and the layer's owner must keep it
 * alive.
 */
#include "ui/tip/GuideManager.h"

#include <cmath>

#include "base/utils/DisplayUtil.h"
#include "missions/guides/ArrowMotion.h"

namespace velmora {

void GuideManager::initialize(Sprite* layer) { container = layer; }

Ref<ArrowMotion> GuideManager::arrowTip(Aligns align, const DisplayObject* target, int offset) {
  return make<ArrowMotion>(&*container, target, align, offset);
}

Ref<ArrowMotion> GuideManager::arrowTip(Aligns align, Point globalPoint) {
  return make<ArrowMotion>(&*container, globalPoint, align);
}

std::vector<Point> GuideManager::arrowPresses(Aligns align, double shaft) const {
  return ArrowMotion::pressesOn(*container, align, shaft);
}

Rect GuideManager::arrowSweep(Aligns align) const { return ArrowMotion::sweptOn(*container, align); }

void GuideManager::addGuidePopup(DisplayObject* view, double x, double y) {
  // Cuts toward zero, so 7.9 becomes 7 and -7.9 becomes -7.
  DisplayUtil::add(view, &*container, std::trunc(x), std::trunc(y));
}

void GuideManager::clear() { container->removeChildren(); }

}  // namespace velmora
