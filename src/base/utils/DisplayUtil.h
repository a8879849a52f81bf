// Places and fits display objects. An object's origin is taken to be its top-left corner.
//
//   DisplayUtil::add(button, this, popupWidth / 2.0, popupHeight - 13, Aligns::BOTTOM);
//   DisplayUtil::addTogether(label, icon, 4, 0, Aligns::LEFT, Aligns::RIGHT);
#pragma once

#include <optional>

#include "base/layout/Aligns.h"
#include "platform/display/Sprite.h"

namespace velmora::DisplayUtil {

/// Does nothing for null or for an object without parent.
void remove(DisplayObject* object);
void removeChildren(Sprite* container);

/// Empties the container into an ObjectPool; children of another class are only removed.
template <template <class> class Pool, class T>
void removeChildrenToPool(Sprite* container, Pool<T>& pool) {
  while (DisplayObject* child = container->childAt(0)) {
    if (auto* reusable = dynamic_cast<T*>(child)) pool.add(reusable);
    container->removeChild(child);
  }
}

/// Moves the object so that its `align` point lies at (x, y).
void locate(DisplayObject* object, double x, double y = 0, Aligns align = Aligns::TOP_LEFT);
void add(DisplayObject* object, Sprite* container, double x = 0, double y = 0, Aligns align = Aligns::TOP_LEFT);
void addToIndex(DisplayObject* object, Sprite* container, int index, double x = 0, double y = 0,
                Aligns align = Aligns::TOP_LEFT);

/// Moves the object so that its `objectAlign` point lies (dx, dy) from the `referenceAlign` point of its sibling.
void moveTogether(DisplayObject* object, const DisplayObject* reference, double dx = 0, double dy = 0,
                  Aligns objectAlign = Aligns::TOP_LEFT, Aligns referenceAlign = Aligns::TOP_LEFT);
/// The same, and adds the object to the container, or else to the reference's parent.
void addTogether(DisplayObject* object, const DisplayObject* reference, double dx = 0, double dy = 0,
                 Aligns objectAlign = Aligns::TOP_LEFT, Aligns referenceAlign = Aligns::TOP_LEFT,
                 Sprite* container = nullptr);

void center(DisplayObject* object, double x, double y);
void centerX(DisplayObject* object, double x);
void centerY(DisplayObject* object, double y);

/// Makes the object a mere picture: neither it nor its children take input.
void makeToGraph(DisplayObject* object);

/// Shrinks the object into a box, square when `maxHeight` is -1, and keeps its proportions. `force` also enlarges.
void restrain(DisplayObject* object, double maxWidth, double maxHeight = -1, bool force = false);
void resize(DisplayObject* object, double width, double height);
void scale(DisplayObject* object, double scaleX, std::optional<double> scaleY = {});
void rescale(DisplayObject* object);

/// Sets the grid of a nine-slice object by its margins; one below 0 takes the value of `left`.
template <class Sliced>
void sliceGrid(Sliced* object, int left = 3, int top = -1, int right = -1, int bottom = -1) {
  const auto margin = [left](int given) { return given < 0 ? left : given; };
  object->setSliceGrid(PixelRect::between(left, margin(top), static_cast<int>(object->width()) - margin(right),
                                          static_cast<int>(object->height()) - margin(bottom)));
}

double right(const DisplayObject* object);
double bottom(const DisplayObject* object);

/// Paints every pixel in one colour and keeps its opacity; without a colour, removes any colour transform.
void setColor(DisplayObject* object, std::optional<Rgb> color = {});

DisplayObject* topChild(const Sprite* container);
void swapToTop(DisplayObject* object);

/// The object's origin on the stage.
Point getGlobalPoint(const DisplayObject* object);
/// The point of the stage that lies `distance` outside a top or bottom point of the object's box.
Point getRelativePosition(const DisplayObject* object, Aligns align, double distance = 0);

}  // namespace velmora::DisplayUtil
