// The flat things of a map: the lawn, floors, footprints and the plans of rooms that are not built. Sizes are in cells,
// and the origin of each drawing is the rear corner of its area.
#pragma once

#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace velmora {

/// The name board of a room that is not built. It steps out of sight while its board lies under a control of the
/// head-up display, where it could be neither read nor told apart from the control.
class RoomSign final : public Bitmap {
 public:
  explicit RoomSign(Picture* picture);

  /// Where the board lies on the screen: the top of the picture, above the legs and the shadow.
  Rect boardOnScreen() const;

 private:
  void keepOutFromUnderControls();
};

}  // namespace velmora

namespace velmora::TileFactory {

/// The lawn's place on the projected plane, and so the limit of panning. It reaches far enough above the house's rear
/// corner that the care tip of the highest thing there can be pulled clear of the head-up display.
inline constexpr Rect BACKGROUND{-2050, -500, 5000, 2900};

Ref<Sprite> createTile(const std::string& assetName, int w, int h);
Ref<Shape> createBG();
Ref<Shape> createRect(int w, int h, Rgb color);
Ref<Sprite> createRoomBG(const std::string& roomId, int w, int h);
DisplayObject& signOf(const Sprite& roomBG);

}  // namespace velmora::TileFactory
