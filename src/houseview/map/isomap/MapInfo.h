// The tips layer of a map. It keeps menus, panels and icons pinned to floor points or to sprites while the map pans and
// zooms, without zooming them. A pin lasts until its display leaves the layer.
#pragma once

#include "platform/iso/IsoView.h"

namespace velmora {

class MapInfo final : public Sprite {
 public:
  /// The layer has the view's coordinates.
  explicit MapInfo(IsoView* view) : view(view) {}

  /// Centres the display on the point.
  void addTip(DisplayObject* display, IsoPoint point);
  /// Puts the display's origin on `offset`, in the sprite's coordinates. A sprite holds one pin; an earlier one lets
  /// go.
  void addTipOnItem(DisplayObject* display, IsoSprite* sprite, Point offset);
  void calculateTipsPos();

 private:
  struct Pin {
    Weak<DisplayObject> display;
    std::optional<IsoPoint> point;
    Weak<IsoSprite> sprite;
    Point offset;
  };

  void add(const Pin& pin);

  Ref<IsoView> view;
  std::vector<Pin> pins;
};

}  // namespace velmora
