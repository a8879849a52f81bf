/*
 * Turns pointer, key and text input into events on the objects of the display tree, whose root it
 * is, and runs its frames. A press, a release and the wheel first search for the object under the
 * point and update `hovered`, while a plain move leaves that search to the next `enterFrame`, so
 * that many moves in one frame cost one search. `pressed` links a press to its release to tell a
 * click, and the focused field gets keys and text.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"
#include "platform/display/TextField.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds CARET_BLINK_MS{530};

struct Hit {
  /// Something lies under the point, even if it takes no input itself.
  bool covered = false;
  DisplayObject* target = nullptr;
};

// Searches depth first, top-most child first, and stops at the first target. A child that is
// covered but takes no input does not stop the search: a label with its input off over an enabled
// panel lets siblings below it be tried, and if none takes the point, the panel itself becomes the
// target.
Hit hitWithin(DisplayObject& object, Point local) {
  bool covered = false;
  auto* sprite = dynamic_cast<Sprite*>(&object);
  if (sprite != nullptr && sprite->childInputEnabled()) {
    Hit found;
    sprite->visitChildrenAt(local, [&](DisplayObject& child) {
      if (!child.visible() || (child.mask() && !child.mask()->rect.contains(local))) return false;
      const Hit hit = hitWithin(child, child.matrix().inverted().apply(local));
      covered = covered || hit.covered;
      found = hit;
      return hit.target != nullptr;
    });
    if (found.target != nullptr) return found;
    // The children have been searched already, so only the sprite's own drawing is tested here.
    covered = covered || sprite->Shape::covers(local, DisplayObject::Precision::BOX);
  } else {
    covered = object.covers(local, DisplayObject::Precision::BOX);
  }
  return {covered, covered && object.inputEnabled() ? &object : nullptr};
}

}  // namespace

Stage::Stage() {
  _stage = this;
  announced = true;
}

DisplayObject* Stage::targetAt(Point point) {
  DisplayObject* target = hitWithin(*this, point).target;
  return target != nullptr ? target : this;
}

// A field that has left the stage counts as unfocused at once, though `_focus` may hold it until
// the next blink.
TextField* Stage::focus() const { return _focus && _focus->stage() != nullptr ? _focus.get() : nullptr; }

void Stage::setFocus(TextField* field) {
  TextField* old = _focus.get();
  if (old == field) return;
  _focus = field;
  caretTimer.stop();
  if (old != nullptr) old->setFocused(false);
  // Telling the old field may have moved the focus again; that later choice stands.
  if (field == nullptr || _focus != field) return;
  caretTimer.repeat(CARET_BLINK_MS, {this, &Stage::blinkCaret});
  field->setFocused(true);
}

void Stage::blinkCaret() {
  if (TextField* field = focus()) {
    field->showCaret(!field->caretShown);
  } else {
    setFocus(nullptr);
  }
}

void Stage::setStageSize(int width, int height) {
  _stageWidth = width;
  _stageHeight = height;
  emit(Event::RESIZE);
}

void Stage::addFrameListener(DisplayObject& object) {
  if (std::ranges::find(frameListeners, &object, &Weak<DisplayObject>::get) == frameListeners.end()) {
    frameListeners.emplace_back(&object);
  }
}

void Stage::enterFrame() {
  if (hoverPending) hover(_pointerPosition);
  std::erase_if(frameListeners,
                [](const auto& object) { return !object || !object->hasEventListener(Event::ENTER_FRAME); });
  // Goes by index up to a count taken beforehand, since a listener may add to the list: additions
  // wait for the next frame.
  for (std::size_t index = 0, count = frameListeners.size(); index < count; ++index) {
    // One object that fails on every frame must not stop the animations of all the others.
    try {
      if (DisplayObject* object = frameListeners[index].get()) object->emit(Event::ENTER_FRAME);
    } catch (const std::exception& error) {
      service<Diagnostics>().uncaught(error);
    }
  }
}

DisplayObject* Stage::hover(Point point) {
  _pointerPosition = point;
  hoverPending = false;
  DisplayObject* target = targetAt(point);
  DisplayObject* old = hovered.get();
  if (old == target) return target;
  // Set before the events go out, so that a listener that asks again sees the new state.
  hovered = target;
  if (old != nullptr) old->emit(PointerEvent::OUT, point);
  target->emit(PointerEvent::OVER, point);
  return target;
}

// Until the frame, the move goes to what was last under the pointer; only one that has left the stage is replaced.
void Stage::movePointer(Point point) {
  _pointerPosition = point;
  // While `held`, no new target is looked for, and the stage takes the moves if the old one has
  // gone.
  hoverPending = !held;
  DisplayObject* target = hovered != nullptr && hovered->stage() == this ? hovered.get() : nullptr;
  if (target == nullptr) target = held ? this : hover(point);
  target->emit(PointerEvent::MOVE, point);
}

void Stage::pressPointer(Point point) {
  DisplayObject* target = hover(point);
  _pointerDown = true;
  pressed = target;
  auto* field = dynamic_cast<TextField*>(target);
  if (field != nullptr && !field->editable()) field = nullptr;
  if (field != nullptr) field->placeCaret(field->globalToLocal(point));
  setFocus(field);
  target->emit(PointerEvent::PRESS, point);
}

void Stage::releasePointer(Point point) {
  held = false;
  if (!std::exchange(_pointerDown, false)) return;
  DisplayObject* target = hover(point);
  const bool isClick = std::exchange(pressed, nullptr) == target;
  target->emit(PointerEvent::RELEASE, point);
  // A listener of the release may have taken the target off the stage, and then no click follows.
  if (!isClick || target->stage() == nullptr) return;
  target->emit(PointerEvent::CLICK, point);
  if (auto* field = dynamic_cast<TextField*>(target)) field->followLink(field->globalToLocal(point));
}

void Stage::turnWheel(Point point, int delta) {
  const auto event = make<PointerEvent>(PointerEvent::WHEEL, point);
  event->delta = delta;
  hover(point)->dispatchEvent(event.get());
}

void Stage::pinch(Point centre, double scale) {
  const auto event = make<PointerEvent>(PointerEvent::PINCH, centre);
  event->scale = scale;
  // Lifting the fingers after a pinch must not count as a click.
  pressed = nullptr;
  targetAt(centre)->dispatchEvent(event.get());
}

DisplayObject* Stage::keyTarget() { return focus() != nullptr ? static_cast<DisplayObject*>(focus()) : this; }

void Stage::pressKey(Key key) {
  // The focus is read again after the event, as a listener may have moved it.
  if (keyTarget()->emit(KeyEvent::KEY_DOWN, key) && focus() != nullptr) focus()->pressKey(key);
}

void Stage::releaseKey(Key key) { keyTarget()->emit(KeyEvent::KEY_UP, key); }

void Stage::typeText(const std::string& text) {
  if (TextField* field = focus()) field->insert(text);
}

void Stage::composeText(const std::string& text) {
  if (TextField* field = focus()) field->compose(text);
}

void Stage::setActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  // The release will never come, and whatever is being dragged has to be let go.
  pressed = nullptr;
  // With `pressed` empty this cannot become a click, and without a press it only clears `held`.
  releasePointer(_pointerPosition);
  emit(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

bool Stage::requestOrientation(Orientation orientation) { return emit(OrientationEvent::CHANGING, orientation); }

bool Stage::wantsHandCursor() const {
  const DisplayObject* object = hovered.get();
  while (object != nullptr && !object->handCursor()) object = object->parent();
  return object != nullptr;
}

}  // namespace velmora
