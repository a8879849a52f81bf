/*
 * Positions, sizes and recolours display objects. Nearly all placement runs through one function,
 * which subtracts the offset of the chosen alignment point from the target position. That offset
 * comes from the object's size at the time of the call, so set text, scale and size before
 * placing; later changes do not realign it. The functions that also add to a container place the
 * object first.
 */
#include "base/utils/DisplayUtil.h"

#include <cmath>

namespace velmora::DisplayUtil {
namespace {

/// From the object's origin to one of its nine points.
Point offsetOf(const DisplayObject* object, Aligns align) {
  // Checked before the shortcut below, so null is rejected for every alignment.
  if (object == nullptr) throwEmptyReference();
  if (align == Aligns::TOP_LEFT) return {};
  return {object->width() * horizontalShare(align), object->height() * verticalShare(align)};
}

}  // namespace

void remove(DisplayObject* object) {
  if (object != nullptr) object->removeFromParent();
}

void removeChildren(Sprite* container) { container->removeChildren(); }

void locate(DisplayObject* object, double x, double y, Aligns align) {
  const Point offset = offsetOf(object, align);
  // A 100x40 object centred at (200, 300) has the offset (50, 20) and moves to (150, 280).
  object->moveTo(Point{x, y} - offset);
}

void add(DisplayObject* object, Sprite* container, double x, double y, Aligns align) {
  locate(object, x, y, align);
  container->addChild(object);
}

void addToIndex(DisplayObject* object, Sprite* container, int index, double x, double y, Aligns align) {
  locate(object, x, y, align);
  container->addChildAt(object, index);
}

void moveTogether(DisplayObject* object, const DisplayObject* reference, double dx, double dy, Aligns objectAlign,
                  Aligns referenceAlign) {
  // Runs before `reference` is read below, so a null reference is caught here. The result is in
  // the coordinates of the reference's parent: a reference at x 10, 30 wide, aligned right with dx
  // 4 gives 10 + 30 + 4 = 44.
  const Point offset = offsetOf(reference, referenceAlign);
  locate(object, reference->x() + offset.x + dx, reference->y() + offset.y + dy, objectAlign);
}

void addTogether(DisplayObject* object, const DisplayObject* reference, double dx, double dy, Aligns objectAlign,
                 Aligns referenceAlign, Sprite* container) {
  moveTogether(object, reference, dx, dy, objectAlign, referenceAlign);
  // If the reference has no parent either, the object is moved but not added.
  if (container == nullptr) container = reference->parent();
  if (container != nullptr) container->addChild(object);
}

void center(DisplayObject* object, double x, double y) { locate(object, x, y, Aligns::CENTER); }

void centerX(DisplayObject* object, double x) { object->setX(x - object->width() / 2); }

void centerY(DisplayObject* object, double y) { object->setY(y - object->height() / 2); }

void makeToGraph(DisplayObject* object) {
  object->setInputEnabled(false);
  // Only a Sprite has children to switch off; other objects are done after the line above.
  if (auto* container = dynamic_cast<Sprite*>(object)) container->setChildInputEnabled(false);
}

void restrain(DisplayObject* object, double maxWidth, double maxHeight, bool force) {
  if (maxHeight == -1) maxHeight = maxWidth;
  const double width = object->width();
  const double height = object->height();
  // An object without any size has no proportions to keep, and 0 / 0 below would give no usable
  // ratio.
  if (width == 0 && height == 0) return;
  if (width == maxWidth && height == maxHeight) return;
  if (width < maxWidth && height < maxHeight && !force) return;
  // The side that is relatively longer decides, and its factor goes to both axes. 200x100 into
  // 50x50: 2 > 1, so the width decides and the scale shrinks to a quarter, giving 50x25.
  const bool limitedByWidth = width / height > maxWidth / maxHeight;
  object->setScale(limitedByWidth ? object->scaleX() * maxWidth / width : object->scaleY() * maxHeight / height);
}

void resize(DisplayObject* object, double width, double height) {
  object->setWidth(width);
  object->setHeight(height);
}

void scale(DisplayObject* object, double scaleX, std::optional<double> scaleY) {
  object->setScale(scaleX, scaleY.value_or(scaleX));
}

void rescale(DisplayObject* object) { object->setScale(1); }

double right(const DisplayObject* object) { return object->x() + object->width(); }

double bottom(const DisplayObject* object) { return object->y() + object->height(); }

void setColor(DisplayObject* object, std::optional<Rgb> color) {
  if (object == nullptr) return;
  // Reads `color` without a check, so it may be called only in the branch where a colour is given.
  // 0xFF8000 gives the offsets 255, 128 and 0; the multipliers of 0 wipe out the old colours.
  const auto channel = [&](int shift) { return static_cast<float>((*color >> shift) & 0xFF); };
  object->setColorTransform(color ? ColorTransform{0, 0, 0, 1, channel(16), channel(8), channel(0), 0}
                                  : ColorTransform());
}

DisplayObject* topChild(const Sprite* container) {
  return container == nullptr ? nullptr : container->childAt(container->numChildren() - 1);
}

void swapToTop(DisplayObject* object) {
  // Relies on addChild moving an existing child to the end of its parent's list.
  if (object->parent() != nullptr) object->parent()->addChild(object);
}

Point getGlobalPoint(const DisplayObject* object) { return object->localToGlobal({}); }

Point getRelativePosition(const DisplayObject* object, Aligns align, double distance) {
  const Sprite* parent = object->parent();
  if (parent == nullptr) return {};
  if (verticalShare(align) == 0.5) return parent->localToGlobal({});

  constexpr double DIAGONAL = 1.414;
  const bool isCorner = horizontalShare(align) != 0.5;
  // The box is grown in the parent's coordinates, before the conversion to the stage. A distance
  // of 10 grows it by 14 for a corner, the diagonal cut to a whole number, and by 10 for a top or
  // bottom middle.
  const Rect box = object->boundsIn(parent).grown(isCorner ? std::trunc(distance * DIAGONAL) : distance);
  return parent->localToGlobal({box.x + box.width * horizontalShare(align), box.y + box.height * verticalShare(align)});
}

}  // namespace velmora::DisplayUtil
