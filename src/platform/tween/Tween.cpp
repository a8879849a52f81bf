/*
 * Moves display objects or calls back with an eased progress, once a frame. A new tween enters the
 * list of one shared engine, which steps it on each frame until it has no target. A null target is
 * the mark of a stopped tween, and the engine drops such tweens at the start of the next frame.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace velmora {

double ease::linear(double t) { return t; }

double ease::quadOut(double t) { return t * (2 - t); }

// A fall and three rebounds under one gravity, each half as long as the flight before.
double ease::bounceOut(double t) {
  // Time counts from the middle of the current flight, so moving to the next takes off 1.5 half
  // flights. At t = 0.5, 1.375 becomes -0.125 with a half flight of 0.5, which gives 1 - (0.25 -
  // 0.015625) = 0.765625.
  double time = t * 2.75;
  double halfFlight = 1;
  while (time > halfFlight && halfFlight > 0.125) {
    time -= 1.5 * halfFlight;
    halfFlight /= 2;
  }
  return 1 - (halfFlight * halfFlight - time * time);
}

namespace {

TweenValues valuesOf(const DisplayObject& object) {
  return {object.x(), object.y(), object.scaleX(), object.scaleY(), object.rotation(), object.alpha()};
}

void applyBlend(DisplayObject& object, const TweenValues& start, const TweenValues& end, double progress) {
  const TweenValues now = valuesOf(object);
  const auto blend = [&](std::optional<double> TweenValues::*field, std::optional<double> control = {}) {
    // A property without an end keeps its present value, so another tween may change it meanwhile.
    if (!(end.*field) && !control) return *(now.*field);
    const double from = *(start.*field);
    const double to = (end.*field).value_or(from);
    if (!control) return std::lerp(from, to, progress);
    return std::lerp(std::lerp(from, *control, progress), std::lerp(*control, to, progress), progress);
  };
  if (end.bezier) {
    object.moveTo(blend(&TweenValues::x, end.bezier->x), blend(&TweenValues::y, end.bezier->y));
  } else {
    object.moveTo(blend(&TweenValues::x), blend(&TweenValues::y));
  }
  object.setScale(blend(&TweenValues::scaleX), blend(&TweenValues::scaleY));
  object.setRotation(blend(&TweenValues::rotation));
  object.setAlpha(blend(&TweenValues::alpha));
}

}  // namespace

/// Owns the running tweens and steps them on each frame.
class TweenEngine : public Object {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  TweenEngine() { service<Stage>().addEventListener(Event::ENTER_FRAME, {this, &TweenEngine::step}); }

  std::vector<Ref<Tween>> tweens;

 private:
  void step() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->running(); });
    const std::int64_t now = service<Clock>().elapsedMs();
    // Callbacks may add tweens and so reallocate the list, hence the index and the fixed count;
    // new ones wait for the next frame.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) tweens[index]->step(now);
  }
};

Tween::Tween(Object* target, double seconds, const TweenValues& values, TweenOptions options)
    : target(share(target)),
      end(values),
      options{options.delay, options.easing, options.onStep.retained(), options.onComplete.retained()},
      startMs(service<Clock>().elapsedMs() + options.delay * 1000),
      durationMs(seconds * 1000) {
  service<TweenEngine>().tweens.emplace_back(share(this));
}

Ref<Tween> Tween::to(DisplayObject* target, double seconds, const TweenValues& values, TweenOptions options) {
  return make<Tween>(target, seconds, values, std::move(options));
}

Ref<Tween> Tween::from(DisplayObject* target, double seconds, const TweenValues& values, TweenOptions options) {
  // Keeps the present values of just the named properties. The jump below comes before the first
  // step, which therefore starts from the jumped values.
  TweenValues home = valuesOf(*target);
  for (const auto field : {&TweenValues::x, &TweenValues::y, &TweenValues::scaleX, &TweenValues::scaleY,
                           &TweenValues::rotation, &TweenValues::alpha}) {
    if (!(values.*field)) (home.*field).reset();
  }
  home.bezier = values.bezier;
  applyBlend(*target, valuesOf(*target), values, 1);
  return to(target, seconds, home, std::move(options));
}

Ref<Tween> Tween::run(Object* target, double seconds, TweenOptions options) {
  return make<Tween>(target, seconds, TweenValues(), std::move(options));
}

void Tween::killTweensOf(const Object* target) {
  for (const auto& tween : service<TweenEngine>().tweens) {
    if (tween->target == target) tween->stop();
  }
}

void Tween::stop() {
  target = nullptr;
  options = {};
}

void Tween::step(std::int64_t nowMs) {
  if (!running() || nowMs < startMs) return;
  // Written so that a duration of zero is over at once, before any division by it.
  const bool over = !(nowMs - startMs < durationMs);
  const double progress = over ? 1 : options.easing((nowMs - startMs) / durationMs);
  if (auto* object = dynamic_cast<DisplayObject*>(target.get())) {
    // Taken at the first step after the delay, not at creation.
    if (!start) start = valuesOf(*object);
    applyBlend(*object, *start, end, progress);
  }
  // Stopped before the calls, so that one that fails is not made again on every frame.
  const TweenOptions calls = options;
  // `stop` lets go of the target, which must outlive the callbacks below.
  const Ref<Object> keep = target;
  if (over) stop();
  calls.onStep(progress);
  if (over) calls.onComplete();
}

}  // namespace velmora
