/*
 * Keeps a list of vector figures, answers where they lie and whether they catch a point, and turns
 * a figure into a cairo path. The draw calls build a figure with its box and hand it to `add`,
 * which stores it. `bounds` and `contains` ask the figures in turn; a stroke widens the bounds but
 * takes no part in hit tests.
 */
#include "platform/display/Graphics.h"

#include <numbers>

#include <cairo.h>

#include "platform/display/Raster.h"

namespace velmora {
namespace {

Rect boxAround(const std::vector<Point>& points) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
  return Rect::between(left.x, top.y, right.x, bottom.y);
}

/// Counts the edges crossed on the way from the point to the right.
bool polygonContains(const std::vector<Point>& corners, Point point) {
  bool inside = false;
  Point from = corners.back();
  for (const Point to : corners) {
    // An edge counts only when its ends lie on different sides of the point's height, so level
    // edges drop out and the division never meets zero.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

}  // namespace

bool Figure::contains(Point point) const {
  // An empty polygon has an empty box and stops here, before `polygonContains` reads its last
  // corner.
  if (!fill || !box.contains(point)) return false;
  if (kind == Kind::POLYGON) return polygonContains(points, point);
  // In a 10 by 4 ellipse at the origin, (9, 2) gives (0.4, 0) and is inside.
  const Point offset = point - box.center();
  return kind == Kind::RECTANGLE || Point{offset.x / box.width, offset.y / box.height}.length() <= 0.5;
}

void addPath(cairo_t* context, const Figure& figure) {
  if (figure.kind == Figure::Kind::RECTANGLE) {
    addRoundRect(context, figure.box, figure.cornerRadius);
  } else if (figure.kind == Figure::Kind::ELLIPSE && !figure.box.empty()) {
    cairo_save(context);
    // The path outlives the restore, but the stretched matrix does not, so a later stroke keeps an
    // even width. An empty box would make this matrix singular.
    transform(context,
              {figure.box.width / 2, 0, 0, figure.box.height / 2, figure.box.center().x, figure.box.center().y});
    cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(context);
  }
  for (const Point point : figure.points) cairo_line_to(context, point.x, point.y);
  if (figure.kind != Figure::Kind::LINE) cairo_close_path(context);
}

void Graphics::drawRect(const Rect& rect, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke) {
  drawRoundRect(rect, 0, fill, stroke);
}

void Graphics::drawRoundRect(const Rect& rect, double radius, const std::optional<Fill>& fill,
                             const std::optional<Stroke>& stroke) {
  add({.kind = Figure::Kind::RECTANGLE,
       .box = Matrix().apply(rect),
       .cornerRadius = radius,
       .fill = fill,
       .stroke = stroke});
}

void Graphics::drawEllipse(const Rect& box, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke) {
  add({.kind = Figure::Kind::ELLIPSE, .box = box, .fill = fill, .stroke = stroke});
}

void Graphics::drawPolygon(std::vector<Point> corners, const std::optional<Fill>& fill,
                           const std::optional<Stroke>& stroke) {
  const Rect box = boxAround(corners);
  add({.kind = Figure::Kind::POLYGON, .box = box, .points = std::move(corners), .fill = fill, .stroke = stroke});
}

void Graphics::drawLine(std::vector<Point> points, const Stroke& stroke) {
  const Rect box = boxAround(points);
  add({.kind = Figure::Kind::LINE, .box = box, .points = std::move(points), .stroke = stroke});
}

void Graphics::clear() {
  _figures.clear();
  changed();
}

Rect Graphics::bounds() const {
  Rect all;
  for (const Figure& figure : _figures) all = all.united(figure.bounds());
  return all;
}

bool Graphics::contains(Point point) const {
  return std::ranges::any_of(_figures, [&](const Figure& figure) { return figure.contains(point); });
}

void Graphics::add(Figure figure) {
  _figures.push_back(std::move(figure));
  // The revision moves first, so that whoever `changed` calls already sees the new one.
  _revision = nextRevision();
  changed();
}

}  // namespace velmora
