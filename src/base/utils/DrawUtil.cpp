/*
 * Draws filled rectangles, either into given graphics or into a new shape that is returned to the
 * caller; the creating functions reuse the drawing ones.
 */
#include "base/utils/DrawUtil.h"

namespace velmora::DrawUtil {

void fillRect(Graphics& graphics, Rgb rgb, double width, double height, double alpha, double x, double y) {
  graphics.drawRect({x, y, width, height}, Fill{.color = rgb, .alpha = alpha});
}

void fillRoundRect(Graphics& graphics, Rgb rgb, double width, double height, double alpha, double corner, double x,
                   double y) {
  // The corner is halved because a diameter comes in and a radius is passed on: 10 becomes 5.
  graphics.drawRoundRect({x, y, width, height}, corner / 2, Fill{.color = rgb, .alpha = alpha});
}

Ref<Shape> createAndFillRect(Rgb rgb, double width, double height, double alpha, double x, double y) {
  auto shape = make<Shape>();
  // x and y shift the drawing inside the shape, not the shape's own position.
  fillRect(shape->graphics(), rgb, width, height, alpha, x, y);
  return shape;
}

Ref<Shape> createAndFillRoundRect(Rgb rgb, double width, double height, double alpha, int corner, double x, double y) {
  auto shape = make<Shape>();
  fillRoundRect(shape->graphics(), rgb, width, height, alpha, corner, x, y);
  return shape;
}

}  // namespace velmora::DrawUtil
