// The vector drawing of a shape or a sprite: a list of figures, later ones on top.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/Effects.h"
#include "platform/display/Picture.h"

struct _cairo;

namespace velmora {

struct Fill {
  Rgb color = 0;
  /// A fill with alpha 0 still takes presses and counts in the measures.
  double alpha = 1;
  /// When set, it is repeated from the origin in place of the colour.
  Ref<Picture> pattern;
};

struct Stroke {
  Rgb color = 0;
  double alpha = 1;
  double width = 1;
};

struct Figure {
  enum class Kind { RECTANGLE, ELLIPSE, POLYGON, LINE };

  Kind kind;
  Rect box;
  double cornerRadius = 0;
  std::vector<Point> points;
  std::optional<Fill> fill;
  std::optional<Stroke> stroke;

  Rect bounds() const { return stroke ? box.grown(stroke->width / 2) : box; }
  bool contains(Point point) const;
};

/// Adds the figure's outline to the context's path, in the figure's coordinates.
void addPath(_cairo* context, const Figure& figure);

class Graphics {
 public:
  explicit Graphics(Callback<> changed) : changed(std::move(changed)) {}

  void drawRect(const Rect& rect, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke = {});
  void drawRoundRect(const Rect& rect, double radius, const std::optional<Fill>& fill,
                     const std::optional<Stroke>& stroke = {});
  void drawEllipse(const Rect& box, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke = {});
  void drawPolygon(std::vector<Point> corners, const std::optional<Fill>& fill,
                   const std::optional<Stroke>& stroke = {});
  void drawLine(std::vector<Point> points, const Stroke& stroke);
  void clear();

  const std::vector<Figure>& figures() const { return _figures; }
  Rect bounds() const;
  bool contains(Point point) const;
  std::uint64_t revision() const { return _revision; }

 private:
  void add(Figure figure);

  Callback<> changed;
  std::vector<Figure> _figures;
  std::uint64_t _revision = 0;
};

}  // namespace velmora
