/*
 * Keeps a display object's placement, look and measures, and tells the stage when they change.
 * Changes of place, scale, rotation, opacity and visibility invalidate the object only when the
 * value differs. Invalidating marks the stage as changed and drops the kept reach boxes up the
 * parent chain, which are worked out again when next asked for. Rarely used properties live in a
 * separate record, made on the first write.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace velmora {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const { return _stage; }

void DisplayObject::removeFromParent() {
  if (_parent != nullptr) _parent->removeChild(this);
}

const std::string& DisplayObject::name() const { return readExtras().name; }

void DisplayObject::setName(std::string name) { editExtras().name = std::move(name); }

void DisplayObject::moveTo(Point position) {
  // The two coordinates are judged apart: a NaN for x with 5 for y still moves y.
  if (!std::isfinite(position.x)) position.x = _position.x;
  if (!std::isfinite(position.y)) position.y = _position.y;
  if (std::exchange(_position, position) != position) invalidate();
}

void DisplayObject::setScale(double x, double y) {
  const Point scale{std::isfinite(x) ? x : _scale.x, std::isfinite(y) ? y : _scale.y};
  if (std::exchange(_scale, scale) != scale) invalidate();
}

void DisplayObject::setRotation(double degrees) {
  if (std::isfinite(degrees) && std::exchange(_rotation, degrees) != degrees) invalidate();
}

void DisplayObject::setAlpha(double alpha) {
  alpha = std::clamp(alpha, 0.0, 1.0);
  // Clamping lets NaN through, so it is caught here; an infinite value has already become 0 or 1.
  if (!std::isnan(alpha) && std::exchange(_alpha, alpha) != alpha) invalidate();
}

void DisplayObject::setVisible(bool visible) {
  if (std::exchange(_visible, visible) != visible) invalidate();
}

double DisplayObject::width() const { return matrix().apply(localBounds()).width; }

double DisplayObject::height() const { return matrix().apply(localBounds()).height; }

// The old sign is kept, so a mirrored object stays mirrored: content 50 wide at scale -1, set to
// 100, gets -2. Content without width gives an infinite or NaN scale, which `setScale` ignores.
void DisplayObject::setWidth(double width) { setScaleX(std::copysign(width / localBounds().width, _scale.x)); }

void DisplayObject::setHeight(double height) { setScaleY(std::copysign(height / localBounds().height, _scale.y)); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Matrix toSpace;
  const DisplayObject* ancestor = this;
  for (; ancestor != nullptr && ancestor != space; ancestor = ancestor->_parent)
    toSpace = toSpace.then(ancestor->matrix());
  // When `space` is no ancestor, the walk has ended in stage coordinates, and the inverse leads
  // down into `space`. A null `space` equals the null ancestor and is not dereferenced.
  if (ancestor != space) toSpace = toSpace.then(space->globalMatrix().inverted());
  return toSpace.apply(localBounds());
}

Matrix DisplayObject::matrix() const {
  if (_rotation == 0) return {_scale.x, 0, 0, _scale.y, _position.x, _position.y};
  return Matrix::scaling(_scale.x, _scale.y)
      .then(Matrix::rotation(_rotation * std::numbers::pi / 180))
      .then(Matrix::translation(_position.x, _position.y));
}

Matrix DisplayObject::globalMatrix() const {
  return _parent != nullptr ? matrix().then(_parent->globalMatrix()) : matrix();
}

Point DisplayObject::pointer() const { return globalToLocal(service<Stage>().pointerPosition()); }

const ColorTransform& DisplayObject::colorTransform() const { return readExtras().colorTransform; }

void DisplayObject::setColorTransform(const ColorTransform& transform) {
  // Tested before `editExtras`, so that setting the default on a plain object allocates nothing.
  if (transform == colorTransform()) return;
  editExtras().colorTransform = transform;
  invalidate();
}

const std::vector<Filter>& DisplayObject::filters() const { return readExtras().filters; }

void DisplayObject::setFilters(std::vector<Filter> filters) {
  editExtras().filters = std::move(filters);
  invalidate();
}

const std::optional<Mask>& DisplayObject::mask() const { return readExtras().mask; }

void DisplayObject::setMask(std::optional<Mask> mask) {
  if (std::exchange(editExtras().mask, mask) != mask) invalidate();
}

void DisplayObject::invalidate() {
  if (_stage != nullptr) _stage->changed = true;
  // The walk may stop at an object whose reach is unknown, because a known reach above it would
  // imply that its own is known.
  for (DisplayObject* object = this; object != nullptr && object->reachKnown; object = object->_parent) {
    object->reachKnown = false;
    if (object->_parent != nullptr) object->_parent->childChanged(*object);
  }
}

const Rect& DisplayObject::reach() const {
  if (reachKnown) return _reach;
  // A margin keeps a point on the very edge, where the inverse transform may round either way, for the real test.
  constexpr double MARGIN = 1.0 / 64;
  Rect content;
  if (const auto* sprite = dynamic_cast<const Sprite*>(this)) {
    // The qualified call measures the sprite's own drawing; its children come in by their reach,
    // which is empty for hidden ones.
    content = sprite->Shape::localBounds().united(sprite->childrenReach());
  } else {
    content = localBounds();
  }
  _reach = _visible && !content.empty() ? matrix().apply(content).grown(MARGIN) : Rect();
  // The mask is in the parent's coordinates, so it cuts the box after the matrix is applied.
  if (mask()) _reach = _reach.intersection(mask()->rect);
  reachKnown = true;
  return _reach;
}

EventDispatcher* DisplayObject::eventParent() const { return _parent; }

void DisplayObject::onListenerAdded(AnyEventType type) {
  if (type == Event::ENTER_FRAME) service<Stage>().addFrameListener(*this);
}

const DisplayObject::Extras& DisplayObject::readExtras() const {
  // One shared blank record lets the getters return references without allocating.
  static const Extras NONE;
  return extras ? *extras : NONE;
}

DisplayObject::Extras& DisplayObject::editExtras() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

}  // namespace velmora
