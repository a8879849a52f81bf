// The container of the display tree, and the base of every view. It owns its children and draws them in order, over its
// own vector drawing.
#pragma once

#include <memory>

#include "platform/display/Shape.h"

namespace velmora {

class ChildGrid;

class Sprite : public Shape {
 public:
  Sprite();
  ~Sprite() override;

  /// Makes a child and puts it on top.
  template <std::derived_from<DisplayObject> T, class... Args>
  Ref<T> addNew(Args&&... args) {
    Ref<T> child = make<T>(std::forward<Args>(args)...);
    addChild(child.get());
    return child;
  }

  /// Takes the child from any other parent. One that is here already only moves to the top, or to the index.
  void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
  /// An index out of range means the nearer end.
  void addChildAt(DisplayObject* child, int index);
  /// Does nothing for null or for another's child.
  void removeChild(DisplayObject* child);
  void removeChildren();

  int numChildren() const { return static_cast<int>(_children.size()); }
  /// Bottom first. Copy the list to walk it while it changes.
  const std::vector<Ref<DisplayObject>>& children() const { return _children; }
  /// Null when out of range.
  DisplayObject* childAt(int index) const;
  /// -1 for an object that is not a child.
  int childIndex(const DisplayObject* child) const {
    return child != nullptr && child->_parent == this ? child->siblingIndex : -1;
  }
  void setChildIndex(DisplayObject* child, int index);
  /// True for the sprite itself and for all its descendants.
  bool contains(const DisplayObject* object) const;

  /// When off, the sprite takes pointer input as a whole and its descendants are never the target.
  bool childInputEnabled() const { return _childInputEnabled; }
  void setChildInputEnabled(bool enabled) { _childInputEnabled = enabled; }
  /// Switches input for the sprite and its children together.
  void setInteractive(bool enabled);

  /// Keeps the origin on a whole screen pixel, so that the children do not shiver against each other while it moves.
  void setSnapsToPixels(bool snaps) { snapsToPixels = snaps; }

  /// Calls `visit` for each child whose reach holds the point, top-most first, until it answers true; answers whether
  /// it did. A sprite with many children finds them through a grid of their reach boxes.
  template <class Visit>
  bool visitChildrenAt(Point local, const Visit& visit) const {
    if (const auto* candidates = gridChildrenAt(local)) {
      return std::ranges::any_of(*candidates, [&](DisplayObject* child) { return visit(*child); });
    }
    for (auto last = _children.rbegin(); last != _children.rend(); ++last) {
      if ((*last)->reach().contains(local) && visit(**last)) return true;
    }
    return false;
  }

  Rect localBounds() const override;
  bool covers(Point local, Precision precision) const override;
  void draw(DrawList& list, const DrawState& state) const override;

 protected:
  /// `order` holds exactly the present children.
  void reorderChildren(std::vector<Ref<DisplayObject>> order);

 private:
  friend class DisplayObject;

  /// Null while the sprite has too few children for a grid.
  const std::vector<DisplayObject*>* gridChildrenAt(Point local) const;
  /// A box that holds the reach of every child.
  Rect childrenReach() const;
  bool hasGrid() const;
  /// After the child's reach may have changed.
  void childChanged(DisplayObject& child);
  void renumber(std::size_t from, std::size_t to);
  static void setStage(DisplayObject& root, Stage* stage);
  static void announceArrival(DisplayObject& root);
  static void announceDeparture(DisplayObject& root);
  void detach(DisplayObject& child);

  std::vector<Ref<DisplayObject>> _children;
  mutable std::unique_ptr<ChildGrid> grid;
  bool _childInputEnabled = true;
  bool snapsToPixels = false;
};

}  // namespace velmora
