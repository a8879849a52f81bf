/*
 * Translates between a display object's origin and the edge of what it draws, so that groups can
 * place either.
 */
#include "base/layout/AtomLayout.h"

#include <cmath>

namespace velmora {

AtomLayout::AtomLayout(DisplayObject* target, bool useBounds) : _target(share(target)), _useBounds(useBounds) {
  if (useBounds) bounds = target->localBounds();
}

void AtomLayout::setUseBounds(bool useBounds) {
  const Point place{x(), y()};
  if (useBounds && !bounds) bounds = _target->localBounds();
  _useBounds = useBounds;
  _target->moveTo(place - inset());
}

Point AtomLayout::inset() const {
  if (!_useBounds) return {};
  // The bounds are unscaled: at x = -10 and scale 2, setX(0) puts the origin at 20.
  return {bounds->x * std::abs(_target->scaleX()), bounds->y * std::abs(_target->scaleY())};
}

}  // namespace velmora
