// Points, rectangles and the transforms between coordinate spaces. The y axis points down.
#pragma once

#include <algorithm>

namespace velmora {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
  double length() const;
};

template <class T>
struct BasicRect {
  T x = 0;
  T y = 0;
  T width = 0;
  T height = 0;

  static constexpr BasicRect between(T left, T top, T right, T bottom) {
    return {left, top, right - left, bottom - top};
  }

  bool operator==(const BasicRect&) const = default;
  constexpr T right() const { return x + width; }
  constexpr T bottom() const { return y + height; }
  constexpr Point topLeft() const { return {static_cast<double>(x), static_cast<double>(y)}; }
  constexpr Point center() const { return {x + width / 2.0, y + height / 2.0}; }
  constexpr bool empty() const { return !(width > 0 && height > 0); }
  constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  constexpr bool intersects(const BasicRect& other) const { return !intersection(other).empty(); }
  constexpr BasicRect grown(T margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }

  constexpr BasicRect intersection(const BasicRect& other) const {
    const BasicRect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                     std::min(bottom(), other.bottom()));
    return common.empty() ? BasicRect() : common;
  }

  /// A rectangle with neither width nor height adds nothing.
  constexpr BasicRect united(const BasicRect& other) const {
    if (width == 0 && height == 0) return other;
    if (other.width == 0 && other.height == 0) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
  }
};

using Rect = BasicRect<double>;
using PixelRect = BasicRect<int>;

/// The whole pixels that cover a rectangle.
PixelRect coveringPixels(const Rect& rect);

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  /// Clockwise on the screen.
  static Matrix rotation(double radians);

  bool operator==(const Matrix&) const = default;
  /// This transform first, then `next`.
  constexpr Matrix then(const Matrix& next) const {
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            tx * next.a + ty * next.c + next.tx,
            tx * next.b + ty * next.d + next.ty};
  }
  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The box around the transformed rectangle.
  Rect apply(const Rect& rect) const;
  /// A transform that flattens the plane has no inverse; it gives one that takes everything far away.
  Matrix inverted() const;
  constexpr bool isAxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace velmora
