// A group that places display objects within a container. It only moves them, and never resizes or removes them.
//
//   HLineLayout row(this, {.y = 20, .align = Aligns::LEFT, .horizontalGap = 12});
//   row.add(icon, label);
//   row.layout();
//
// A group may be a local or a field; one that is nested in another is created by `make`.
#pragma once

#include <map>
#include <ranges>
#include <vector>

#include "base/layout/Aligns.h"
#include "base/layout/AtomLayout.h"
#include "platform/display/Sprite.h"

namespace velmora {

struct LayoutOptions {
  double x = 0;
  double y = 0;
  /// A line computes a size of 0 or less at its next layout, and keeps the result.
  double width = -1;
  double height = -1;
  Aligns align = Aligns::TOP_LEFT;
  double horizontalGap = 5;
  double verticalGap = 5;
  bool useBounds = false;
  /// Once laid out, lay out again after every change.
  bool autoLayoutWhenChange = true;
};

class LayoutGroupBase : public ILayoutElement {
 public:
  explicit LayoutGroupBase(Sprite* container, LayoutOptions options = {}) : _container(container), box(options) {}

  Sprite* container() const { return _container.get(); }
  /// In the order of addition, which is the order of placement.
  const std::vector<Ref<ILayoutElement>>& elements() const { return _elements; }
  /// The display objects among them.
  std::vector<DisplayObject*> targets() const;

  /// Takes display objects, which also join the container, layout elements, and lists of either.
  // The calls name `this` so that clang, too, sees the capture used before the overload is chosen.
  template <class... Items>
  void add(const Items&... items) {
    (forEach(items, [this](auto* item) { this->addOne(item); }), ...);
    checkLayoutAfterChange();
  }
  template <class... Items>
  void remove(const Items&... items) {
    (forEach(items, [this](auto* item) { this->removeOne(item); }), ...);
    checkLayoutAfterChange();
  }
  /// Forgets the elements; the group is no longer laid out.
  void removeAll();
  bool has(const DisplayObject* object) const { return !_elements.empty() && atomMap.contains(object); }
  bool has(const ILayoutElement* element) const;

  void layout();
  /// Takes the container's children as the elements, and lays them out.
  void layoutContainer();
  /// `removeAll`, and back to the default options with a size of 0.
  void reset();

  /// Moving a group that is laid out moves its elements along.
  double x() const override { return box.x; }
  void setX(double x) override { moveTo({x, box.y}); }
  double y() const override { return box.y; }
  void setY(double y) override { moveTo({box.x, y}); }
  double width() const override { return box.width; }
  void setWidth(double width) { change(box.width, width); }
  double height() const override { return box.height; }
  void setHeight(double height) { change(box.height, height); }
  Aligns align() const { return box.align; }
  void setAlign(Aligns align) { change(box.align, align); }
  double horizontalGap() const { return box.horizontalGap; }
  void setHorizontalGap(double gap) { change(box.horizontalGap, gap); }
  double verticalGap() const { return box.verticalGap; }
  void setVerticalGap(double gap) { change(box.verticalGap, gap); }
  bool useBounds() const override { return box.useBounds; }
  void setUseBounds(bool useBounds) override;
  bool autoLayoutWhenChange() const { return box.autoLayoutWhenChange; }
  void setAutoLayoutWhenChange(bool enabled) { box.autoLayoutWhenChange = enabled; }

 protected:
  void addOne(DisplayObject* object);
  void addOne(ILayoutElement* element);
  void removeOne(DisplayObject* object);
  void removeOne(ILayoutElement* element);
  virtual Ref<AtomLayout> createAtom(DisplayObject* object) { return make<AtomLayout>(object, box.useBounds); }
  void checkLayoutAfterChange();
  /// Called only when there are elements.
  virtual void layoutElements() = 0;

  template <class T>
  void change(T& setting, T value) {
    if (std::exchange(setting, value) != value) checkLayoutAfterChange();
  }

  Weak<Sprite> _container;
  LayoutOptions box;
  bool isLayouted = false;
  std::map<const DisplayObject*, Ref<AtomLayout>> atomMap;
  std::vector<Ref<ILayoutElement>> _elements;

 private:
  template <class Item, class Action>
  static void forEach(const Item& item, const Action& action) {
    if constexpr (std::ranges::range<Item>) {
      for (const auto& element : item) forEach(element, action);
    } else {
      action(&*item);
    }
  }

  void moveTo(Point position);
};

}  // namespace velmora
