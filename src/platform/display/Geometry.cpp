/*
 * Carries rectangles through matrices and rounds them out to whole pixels; nothing here keeps
 * state between calls.
 */
#include "platform/display/Geometry.h"

#include <cmath>

namespace velmora {

double Point::length() const { return std::hypot(x, y); }

PixelRect coveringPixels(const Rect& rect) {
  // Far outside any screen, yet safe to add and subtract.
  constexpr double LIMIT = 1 << 28;
  // Absorbs rounding noise: a left edge at 2.9999999 still gives 3, and a right edge at 5.0000001
  // gives 5.
  constexpr double SLACK = 1e-6;
  const auto whole = [&](double value) {
    // NaN fails this comparison too and becomes the lower limit, since casting it to int would be
    // undefined.
    return value > -LIMIT ? static_cast<int>(std::min(value, LIMIT)) : -(1 << 28);
  };
  return PixelRect::between(whole(std::floor(rect.x + SLACK)), whole(std::floor(rect.y + SLACK)),
                            whole(std::ceil(rect.right() - SLACK)), whole(std::ceil(rect.bottom() - SLACK)));
}

Matrix Matrix::rotation(double radians) {
  return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

// Negative side vectors pull the origin back: with a = -1 and c = 0, a width of 10 starts 10
// further left.
Rect Matrix::apply(const Rect& rect) const {
  const Point corner = apply(rect.topLeft());
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
  constexpr double FAR_AWAY = -1e8;
  const double determinant = a * d - b * c;
  // A flattened matrix has no inverse; the zero factors send every finite point to one far spot
  // instead of dividing by zero.
  if (determinant == 0) return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

}  // namespace velmora
