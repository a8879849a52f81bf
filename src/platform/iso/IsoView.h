// A clipped window on the projected plane that pans and zooms about its centre. All of it takes presses.
#pragma once

#include "platform/core/Timer.h"
#include "platform/iso/IsoScene.h"

namespace velmora {

class IsoView : public Sprite {
 public:
  IsoView(double width, double height);

  Rect window() const { return {0, 0, 2 * centre.x, 2 * centre.y}; }
  /// Both have the coordinates of the projected plane; the background lies under the scene.
  Sprite* backgroundLayer() const { return _backgroundLayer.get(); }
  IsoScene* scene() const { return _scene.get(); }

  /// The projected point that is shown at the centre.
  Point currentPoint() const { return _currentPoint; }
  void panTo(Point projected);
  void panBy(Point offset) { panTo(_currentPoint + offset); }
  /// Taken to whole projected pixels.
  void centerOn(IsoPoint point);
  double zoom() const { return _zoom; }
  /// A zoom from rest, such as a notch of the wheel, is drawn smoothly at once. Any further zoom before it has rested
  /// for a moment is drawn as a quick draft, and smoothly again once it rests.
  void setZoom(double zoom);
  bool zoomHasRested() const { return !zoomRest.running(); }

  // "Local" points are in the view's own coordinates, "screen" points in the stage's.
  Point projectedToLocal(Point projected) const { return centre + (projected - _currentPoint) * _zoom; }
  Point localToProjected(Point local) const { return _currentPoint + (local - centre) / _zoom; }
  /// The point on the floor.
  IsoPoint localToIso(Point local) const;
  Point isoToLocal(IsoPoint point) const { return projectedToLocal(project(point)); }
  Point isoToScreen(IsoPoint point) const { return localToGlobal(isoToLocal(point)); }

  void draw(DrawList& list, const DrawState& state) const override;

 private:
  void placePlane();
  void rest();

  Point centre;
  Point _currentPoint;
  double _zoom = 1;
  Timer zoomRest;
  bool drafted = false;
  Ref<Sprite> plane;
  Ref<Sprite> _backgroundLayer;
  Ref<IsoScene> _scene;
};

}  // namespace velmora
