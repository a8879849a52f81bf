// What the controls of both kinds of map share: following a press until its release, panning, and zooming by wheel and
// pinch.
#pragma once

#include "platform/display/InputEvents.h"

namespace velmora {

class Map;

class MapControlBase : public Object {
 public:
  void enableMode();
  void disableMode();
  /// Also lets go of a press that is under way.
  void dispose();

 protected:
  explicit MapControlBase(Map* map);

  /// Points are map points.
  virtual void onPress(Point point) = 0;
  /// On every frame while the pointer is down.
  virtual void onHold() = 0;
  virtual void onRelease(Point point) = 0;

  /// Moves the map with the pointer.
  void dragMap();
  void endPress();

  Ref<Map> map;

 private:
  void mouseDownHandler();
  void mouseUpHandler();
  void mouseWheelHandler(const PointerEvent& event);
  void gestureZoomHandler(const PointerEvent& event);

  Point lastPoint;
};

}  // namespace velmora
