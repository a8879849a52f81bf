#include "platform/display/Sprite.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

/// A copy, since the listeners that are called for each may change the list.
std::vector<Ref<DisplayObject>> childrenOf(DisplayObject& object) {
  const auto* sprite = dynamic_cast<Sprite*>(&object);
  return sprite != nullptr ? sprite->children() : std::vector<Ref<DisplayObject>>();
}

}  // namespace

Sprite::Sprite() { setInputEnabled(true); }

Sprite::~Sprite() {
  for (const auto& child : _children) {
    child->_parent = nullptr;
    if (_stage != nullptr) setStage(*child, nullptr);
  }
}

void Sprite::addChildAt(DisplayObject* child, int index) {
  if (child == nullptr) throwEmptyReference();
  if (child->_parent == this && !child->leaving) {
    setChildIndex(child, index);
    return;
  }
  for (const DisplayObject* ancestor = this; ancestor != nullptr; ancestor = ancestor->_parent) {
    if (ancestor == child) throw std::logic_error("An object cannot be put inside itself");
  }

  const Ref<DisplayObject> keep = share(child);
  child->removeFromParent();
  // It is still attached when this call comes from a listener of its removal.
  if (child->_parent != nullptr) child->_parent->detach(*child);

  _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), keep);
  child->_parent = this;
  if (_stage != nullptr) setStage(*child, _stage);
  invalidate();
  child->emit(Event::ADDED, Bubbles::YES);
  announceArrival(*child);
}

void Sprite::removeChild(DisplayObject* child) {
  if (child == nullptr || child->_parent != this || child->leaving) return;
  const Ref<DisplayObject> keep = share(child);
  child->leaving = true;
  try {
    child->emit(Event::REMOVED, Bubbles::YES);
    if (child->leaving) announceDeparture(*child);
  } catch (...) {
    if (child->leaving) detach(*child);
    throw;
  }
  if (child->leaving) detach(*child);
}

void Sprite::removeChildren() {
  for (const auto& child : childrenOf(*this)) removeChild(child.get());
}

void Sprite::detach(DisplayObject& child) {
  child.leaving = false;
  child._parent = nullptr;
  if (child._stage != nullptr) setStage(child, nullptr);
  _children.erase(_children.begin() + childIndex(&child));
  invalidate();
}

void Sprite::setStage(DisplayObject& root, Stage* stage) {
  root._stage = stage;
  root.announced = false;
  if (auto* sprite = dynamic_cast<Sprite*>(&root)) {
    for (const auto& child : sprite->_children) setStage(*child, stage);
  }
}

// The marks make each object hear of an arrival or a departure once, whatever the listeners add and remove meanwhile.
void Sprite::announceArrival(DisplayObject& root) {
  if (root._stage == nullptr) return;
  if (!std::exchange(root.announced, true) && root.hasEventListener(Event::ADDED_TO_STAGE))
    root.emit(Event::ADDED_TO_STAGE);
  for (const auto& child : childrenOf(root)) announceArrival(*child);
}

void Sprite::announceDeparture(DisplayObject& root) {
  if (root._stage == nullptr) return;
  if (std::exchange(root.announced, false) && root.hasEventListener(Event::REMOVED_FROM_STAGE)) {
    root.emit(Event::REMOVED_FROM_STAGE);
  }
  if (root.announced) return;  // A listener has put it back.
  for (const auto& child : childrenOf(root)) {
    if (child->_parent == &root) announceDeparture(*child);
  }
}

DisplayObject* Sprite::childAt(int index) const {
  return index >= 0 && index < numChildren() ? _children[index].get() : nullptr;
}

int Sprite::childIndex(const DisplayObject* child) const {
  if (child == nullptr) return -1;
  const auto found = std::ranges::find(_children, child, &Ref<DisplayObject>::get);
  return found != _children.end() ? static_cast<int>(found - _children.begin()) : -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
  const int from = childIndex(child);
  if (from < 0) return;
  const int to = std::clamp(index, 0, numChildren() - 1);
  if (from == to) return;
  const auto first = _children.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  invalidate();
}

void Sprite::reorderChildren(std::vector<Ref<DisplayObject>> order) {
  _children = std::move(order);
  invalidate();
}

bool Sprite::contains(const DisplayObject* object) const {
  while (object != nullptr && object != this) object = object->_parent;
  return object != nullptr;
}

void Sprite::setInteractive(bool enabled) {
  setInputEnabled(enabled);
  setChildInputEnabled(enabled);
}

Rect Sprite::localBounds() const {
  Rect all = Shape::localBounds();
  for (const auto& child : _children) {
    const Rect bounds = child->matrix().apply(child->localBounds());
    all = all.united(child->mask() ? bounds.intersection(child->mask()->rect) : bounds);
  }
  return all;
}

bool Sprite::covers(Point local, Precision precision) const {
  return Shape::covers(local, precision) || std::ranges::any_of(_children, [&](const auto& child) {
           return child->reach().contains(local) && child->visible() &&
                  (!child->mask() || child->mask()->rect.contains(local)) &&
                  child->covers(child->matrix().inverted().apply(local), precision);
         });
}

void Sprite::draw(DrawList& list, const DrawState& state) const {
  const auto drawWith = [&](const DrawState& own) {
    Shape::draw(list, own);
    for (const auto& child : _children) list.addChild(*child, own);
  };
  if (!snapsToPixels) return drawWith(state);
  // Not quite on the pixel: children on a half pixel would round either way as the sums' last digits change.
  constexpr double NUDGE = 0.001;
  DrawState snapped = state;
  snapped.matrix.tx = std::round(state.matrix.tx) + NUDGE;
  snapped.matrix.ty = std::round(state.matrix.ty) + NUDGE;
  drawWith(snapped);
}

}  // namespace velmora
