/*
 * Puts a vector drawing behind a display object, made at the first call of `graphics()`; until
 * then the bounds are empty, no point is covered and nothing is drawn.
 */
#include "platform/display/Shape.h"

#include "platform/display/DrawList.h"

namespace velmora {

Graphics& Shape::graphics() {
  if (!_graphics) _graphics = std::make_unique<Graphics>(Callback<>{UNOWNED, [this] { invalidate(); }});
  return *_graphics;
}

Rect Shape::localBounds() const { return _graphics ? _graphics->bounds() : Rect(); }

bool Shape::covers(Point local, Precision) const { return _graphics && _graphics->contains(local); }

void Shape::draw(DrawList& list, const DrawState& state) const {
  if (_graphics) list.addGraphics(*_graphics, state);
}

}  // namespace velmora
