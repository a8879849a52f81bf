/*
 * Keeps the ordered elements of a group and decides when they are placed. Display objects are
 * wrapped in atoms, which atomMap finds again by object, while nested groups enter the list
 * directly. Until the first layout, changes are only recorded; after it, they can trigger a new
 * pass through layoutElements, which the concrete group supplies.
 */
#include "base/layout/LayoutGroupBase.h"

#include "base/utils/ArrayUtil.h"

namespace velmora {

std::vector<DisplayObject*> LayoutGroupBase::targets() const {
  std::vector<DisplayObject*> objects;
  for (const auto& element : _elements) {
    if (const auto* atom = dynamic_cast<const AtomLayout*>(element.get())) objects.push_back(atom->target());
  }
  return objects;
}

void LayoutGroupBase::addOne(DisplayObject* object) {
  if (has(object)) return;
  if (object->parent() != _container) _container->addChild(object);
  _elements.emplace_back(atomMap[object] = createAtom(object));
}

void LayoutGroupBase::addOne(ILayoutElement* element) { ArrayUtil::add(share(element), _elements); }

void LayoutGroupBase::removeOne(DisplayObject* object) {
  // The extracted node keeps the atom alive while the list drops it.
  if (const auto entry = atomMap.extract(object)) removeOne(entry.mapped().get());
}

void LayoutGroupBase::removeOne(ILayoutElement* element) { ArrayUtil::remove(element, _elements); }

void LayoutGroupBase::removeAll() {
  _elements.clear();
  atomMap.clear();
  isLayouted = false;
}

bool LayoutGroupBase::has(const ILayoutElement* element) const { return ArrayUtil::isIn(element, _elements); }

void LayoutGroupBase::layout() {
  if (!_elements.empty()) layoutElements();
  // Set even for an empty group, so that with autoLayoutWhenChange on, elements added later are
  // laid out at once.
  isLayouted = true;
}

void LayoutGroupBase::layoutContainer() {
  removeAll();
  // removeAll has cleared isLayouted, so add runs no layout of its own.
  add(_container->children());
  if (!_elements.empty()) layout();
}

void LayoutGroupBase::reset() {
  removeAll();
  box = {.width = 0, .height = 0, .autoLayoutWhenChange = box.autoLayoutWhenChange};
}

void LayoutGroupBase::setUseBounds(bool useBounds) {
  if (std::exchange(box.useBounds, useBounds) == useBounds) return;
  for (const auto& element : _elements) element->setUseBounds(useBounds);
}

void LayoutGroupBase::checkLayoutAfterChange() {
  if (isLayouted && box.autoLayoutWhenChange) layout();
}

void LayoutGroupBase::moveTo(Point position) {
  // Moving x from 10 to 25 shifts each element by 15, without a new layout.
  const Point shift{position.x - std::exchange(box.x, position.x), position.y - std::exchange(box.y, position.y)};
  if (!isLayouted || !box.autoLayoutWhenChange) return;
  for (const auto& element : _elements) {
    element->setX(element->x() + shift.x);
    element->setY(element->y() + shift.y);
  }
}

}  // namespace velmora
