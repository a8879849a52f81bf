// A display object that shows a vector drawing.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace velmora {

class Shape : public DisplayObject {
 public:
  Graphics& graphics();
  /// Null while nothing has been drawn.
  const Graphics* drawing() const { return _graphics.get(); }

  Rect localBounds() const override;
  bool covers(Point local, Precision precision) const override;
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  std::unique_ptr<Graphics> _graphics;
};

}  // namespace velmora
