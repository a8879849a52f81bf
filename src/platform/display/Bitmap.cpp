/*
 * Shows a shared picture that gives the object its size, its hit test and its drawing.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/DrawList.h"

namespace velmora {

void Bitmap::setPicture(Picture* picture) {
  _picture = share(picture);
  invalidate();
}

Rect Bitmap::localBounds() const {
  return _picture ? Rect{0, 0, 1.0 * _picture->width(), 1.0 * _picture->height()} : Rect();
}

bool Bitmap::covers(Point local, Precision precision) const {
  // The bounds go first, since the pixel test needs a picture and a point within it.
  return localBounds().contains(local) &&
         (precision == Precision::BOX || _picture->pixel(static_cast<int>(local.x), static_cast<int>(local.y)) != 0);
}

void Bitmap::draw(DrawList& list, const DrawState& state) const {
  if (_picture) list.addPicture(*_picture, state);
}

}  // namespace velmora
