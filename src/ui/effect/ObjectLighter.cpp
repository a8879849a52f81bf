/*
 * Fades an overlay in and out above a target until it is stopped. `brighten` and `fade` call each
 * other through the tween's completion, so the pulse needs no timer; `stopTimer` serves just the
 * optional delay. A press on the target, that delay or the loss of the target ends it.
 */
#include "ui/effect/ObjectLighter.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace velmora {
namespace {

Ref<DisplayObject> silhouetteOf(const DisplayObject& target) {
  const PixelRect size = coveringPixels({0, 0, target.width(), target.height()});
  const auto picture = make<Picture>(size.width, size.height);
  picture->draw(target);
  auto silhouette = make<Bitmap>(picture.get());
  // Adding 255 saturates green whatever the pixel had before.
  silhouette->setColorTransform({.greenOffset = 255});
  return silhouette;
}

}  // namespace

ObjectLighter::ObjectLighter(DisplayObject* target, LighterOptions given)
    : _target(target), options(std::move(given)), originalFilters(target->filters()) {
  if (!options.overlay) options.overlay = silhouetteOf(*target);
  options.overlay->moveTo(target->position());
}

void ObjectLighter::onCreated() {
  if (options.autoStart) start();
}

void ObjectLighter::start() {
  // Stands before the running check so that a repeated `start` renews the delay.
  if (options.stopDelay > 0) stopTimer.once(std::chrono::milliseconds{options.stopDelay}, {this, &ObjectLighter::stop});
  if (std::exchange(_running, true)) return;
  // Directly above the target: a target at index 2 puts the overlay at 3.
  if (Sprite* parent = _target->parent())
    parent->addChildAt(options.overlay.get(), parent->childIndex(_target.get()) + 1);
  if (options.stopOnPress) _target->addEventListener(PointerEvent::PRESS, {this, &ObjectLighter::stop});
  brighten();
}

void ObjectLighter::stop() {
  if (!std::exchange(_running, false)) return;
  // Without this the finished tween would start the next half.
  Tween::killTweensOf(options.overlay.get());
  options.overlay->removeFromParent();
  stopTimer.stop();
  // The target is held weakly and may be gone, though the overlay and timer still had to be
  // cleared.
  if (!_target) return;
  _target->setFilters(originalFilters);
  _target->removeListenersOf(this);
}

void ObjectLighter::pulseTo(double alpha, const Callback<>& then) {
  // Checked at each half, so a lost target ends the pulse when the current tween completes.
  if (_target) {
    Tween::to(options.overlay.get(), options.duration, {.alpha = alpha}, {.onComplete = then});
  } else {
    stop();
  }
}

}  // namespace velmora
