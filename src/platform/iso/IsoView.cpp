/*
 * Holds a pan point and a zoom, and shows them by scaling and moving one masked plane that carries
 * the background and the scene. Panning, centring and zooming all end in `placePlane`, so the
 * plane agrees with the conversions between local and projected points.
 */
#include "platform/iso/IsoView.h"

#include <cmath>

#include "platform/display/DrawList.h"

namespace velmora {

IsoView::IsoView(double width, double height)
    : centre{width / 2, height / 2},
      plane(addNew<Sprite>()),
      _backgroundLayer(plane->addNew<Sprite>()),
      _scene(plane->addNew<IsoScene>()) {
  graphics().drawRect(window(), Fill{.alpha = 0});
  _backgroundLayer->setInteractive(false);
  _scene->setInputEnabled(false);
  plane->setInputEnabled(false);
  plane->setMask(Mask{window()});
  plane->setSnapsToPixels(true);
  placePlane();
}

void IsoView::panTo(Point projected) {
  if (!std::isfinite(projected.x + projected.y)) return;
  _currentPoint = projected;
  placePlane();
}

void IsoView::centerOn(IsoPoint point) {
  const Point projected = project(point);
  panTo({std::round(projected.x), std::round(projected.y)});
}

void IsoView::setZoom(double zoom) {
  if (!std::isfinite(zoom) || zoom <= 0 || zoom == _zoom) return;
  constexpr std::chrono::milliseconds REST_MS{120};
  _zoom = zoom;
  // Read before the timer starts again, or a first zoom from rest would count as a draft too. A
  // second zoom within 120 ms finds it running.
  drafted = zoomRest.running();
  zoomRest.once(REST_MS, {this, &IsoView::rest});
  placePlane();
}

void IsoView::rest() {
  if (std::exchange(drafted, false)) invalidate();
}

IsoPoint IsoView::localToIso(Point local) const {
  // Rounding away the last digits keeps a point on a cell's edge in its cell.
  const auto tidy = [](double value) { return std::round(value * 1024) / 1024; };
  const IsoPoint point = unproject(localToProjected(local));
  return {tidy(point.x), tidy(point.y), 0};
}

void IsoView::draw(DrawList& list, const DrawState& state) const {
  DrawState own = state;
  own.draft = drafted;
  Sprite::draw(list, own);
}

void IsoView::placePlane() {
  plane->setScale(_zoom);
  // The projected origin lands here: with centre 400, current point 100 and zoom 2, at 400 - 200 =
  // 200.
  plane->moveTo(projectedToLocal({}));
}

}  // namespace velmora
