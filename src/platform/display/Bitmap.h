// A display object that shows a picture from its origin, always smoothed.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Picture.h"

namespace velmora {

class Bitmap : public DisplayObject {
 public:
  /// Without a picture it shows nothing and has no size.
  explicit Bitmap(Picture* picture = nullptr) : _picture(share(picture)) {}

  Picture* picture() const { return _picture.get(); }
  /// Set a picture again after changing its pixels, so that the stage hears of it.
  void setPicture(Picture* picture);

  Rect localBounds() const override;
  bool covers(Point local, Precision precision) const override;
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  Ref<Picture> _picture;
};

}  // namespace velmora
