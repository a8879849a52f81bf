// Changes numbers over time, a step each frame.
//
//   Tween::to(tip, 3, {.y = tip->y() - 80, .alpha = 0}, {.onComplete = {this, &Tips::onRisen}});
//
// A running tween keeps its target and the receivers of its callbacks alive.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Callback.h"
#include "platform/display/Geometry.h"

namespace velmora {

class DisplayObject;

/// From the share of the time that has passed to the share of the way.
using Easing = double (*)(double);

namespace ease {
double linear(double t);
double quadOut(double t);
double bounceOut(double t);
}  // namespace ease

/// The properties to change; the others are left alone.
struct TweenValues {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  /// Bends the way of x and y into a quadratic Bezier curve with this control point.
  std::optional<Point> bezier;
};

struct TweenOptions {
  /// In seconds, as the duration is.
  double delay = 0;
  Easing easing = ease::quadOut;
  /// After each step, with the eased progress from 0 to 1.
  Callback<double> onStep;
  Callback<> onComplete;
};

class Tween : public Object {
 public:
  /// From the values that the target has when the delay is over.
  static Ref<Tween> to(DisplayObject* target, double seconds, const TweenValues& values, TweenOptions options = {});
  /// Jumps to the values at once, and returns to those the target has now.
  static Ref<Tween> from(DisplayObject* target, double seconds, const TweenValues& values, TweenOptions options = {});
  /// For any other number: `onStep` does the work. The target only names the tween for `killTweensOf`.
  static Ref<Tween> run(Object* target, double seconds, TweenOptions options);
  static void killTweensOf(const Object* target);

  Tween(Object* target, double seconds, const TweenValues& values, TweenOptions options);

  /// Leaves the values where they are, without completing.
  void stop();
  bool running() const { return static_cast<bool>(target); }

 private:
  friend class TweenEngine;

  void step(std::int64_t nowMs);

  Ref<Object> target;
  std::optional<TweenValues> start;
  TweenValues end;
  TweenOptions options;
  double startMs;
  double durationMs;
};

}  // namespace velmora
