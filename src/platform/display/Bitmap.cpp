#include "platform/display/Bitmap.h"

#include "platform/display/DrawList.h"
#include "platform/display/Sprite.h"

namespace velmora {

void unpackAhead(const DisplayObject& object) {
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap != nullptr && bitmap->picture() != nullptr) {
    bitmap->picture()->unpackAhead();
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (const auto& child : sprite->children()) {
      if (child->visible()) unpackAhead(*child);
    }
  }
}

void Bitmap::setPicture(Picture* picture) {
  _picture = share(picture);
  invalidate();
}

Rect Bitmap::localBounds() const {
  return _picture ? Rect{0, 0, 1.0 * _picture->width(), 1.0 * _picture->height()} : Rect();
}

bool Bitmap::covers(Point local, Precision precision) const {
  return localBounds().contains(local) &&
         (precision == Precision::BOX || _picture->pixel(static_cast<int>(local.x), static_cast<int>(local.y)) != 0);
}

void Bitmap::draw(DrawList& list, const DrawState& state) const {
  if (_picture) list.addPicture(*_picture, state);
}

}  // namespace velmora
