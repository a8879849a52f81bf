#include "platform/display/Sprite.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

/// A copy, since the listeners that are called for each may change the list.
std::vector<Ref<DisplayObject>> childrenOf(DisplayObject& object) {
  const auto* sprite = dynamic_cast<Sprite*>(&object);
  return sprite != nullptr ? sprite->children() : std::vector<Ref<DisplayObject>>();
}

/// Below this many children, testing each is as quick.
constexpr int MIN_GRID_CHILDREN = 48;
/// A child whose box meets more cells than this is tested wherever the point lies.
constexpr int MAX_CELLS_OF_ONE = 1024;

}  // namespace

/// Files a sprite's children under the cells of a grid that their reach boxes meet, so that a point is tested against
/// the few whose boxes may hold it. A child whose reach may have changed is filed again at the next search.
class ChildGrid {
 public:
  explicit ChildGrid(const std::vector<Ref<DisplayObject>>& children) {
    std::vector<double> sides;
    for (const auto& child : children) {
      const Rect& reach = child->reach();
      if (!reach.empty()) sides.push_back(std::max(reach.width, reach.height));
    }
    // Cells about twice the size of a typical child keep both the lists and the cells that each child meets short; a
    // few long ones, such as walls, do not make them larger.
    constexpr double MIN_SIDE = 8;
    const auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
    if (middle != sides.end()) std::ranges::nth_element(sides, middle);
    side = std::max(middle != sides.end() ? 2 * *middle : MIN_SIDE, MIN_SIDE);
    for (const auto& child : children) changed(*child);
  }

  void changed(DisplayObject& child) {
    if (!std::exchange(filedAt[&child].stale, true)) stale.push_back(&child);
  }

  void remove(const DisplayObject& child) {
    const auto filed = filedAt.find(&child);
    if (filed == filedAt.end()) return;
    unfile(child, filed->second);
    if (filed->second.stale) std::erase(stale, &child);
    filedAt.erase(filed);
  }

  /// Holds the reach of every child, and may hold more: it does not shrink as children move away or leave.
  const Rect& reachOfAll() {
    fileStaleChildren();
    return bounds;
  }

  const std::vector<DisplayObject*>& childrenAt(Point local) {
    fileStaleChildren();
    found.clear();
    const auto [column, row] = cellOf(local);
    const auto addFound = [&](const std::vector<Entry>& entries) {
      for (const Entry& entry : entries) {
        if (entry.reach.contains(local)) found.push_back(entry.child);
      }
    };
    if (const auto cell = cells.find(RasterKey::packed(column, row)); cell != cells.end()) addFound(cell->second);
    addFound(everywhere);
    std::ranges::sort(found, std::greater(),
                      [](const DisplayObject* child) { return child->parent()->childIndex(child); });
    return found;
  }

 private:
  /// The reach is kept beside the child, which is only visited when it may be hit.
  struct Entry {
    Rect reach;
    DisplayObject* child;
  };

  struct Filed {
    /// In cells; none for an empty reach.
    PixelRect cells;
    bool everywhere = false;
    bool stale = false;
  };

  std::pair<int, int> cellOf(Point local) const {
    const auto index = [&](double value) {
      constexpr double LIMIT = 1 << 20;
      return static_cast<int>(std::floor(std::clamp(value / side, -LIMIT, LIMIT)));
    };
    return {index(local.x), index(local.y)};
  }

  void fileStaleChildren() {
    for (DisplayObject* child : stale) {
      Filed& filed = filedAt[child];
      unfile(*child, filed);
      filed = {};
      const Rect& reach = child->reach();
      if (reach.empty()) continue;
      bounds = bounds.united(reach);
      const auto [left, top] = cellOf(reach.topLeft());
      const auto [right, bottom] = cellOf({reach.right(), reach.bottom()});
      filed.cells = PixelRect::between(left, top, right + 1, bottom + 1);
      filed.everywhere = std::int64_t{filed.cells.width} * filed.cells.height > MAX_CELLS_OF_ONE;
      if (filed.everywhere) {
        everywhere.push_back({reach, child});
        continue;
      }
      for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
          cells[RasterKey::packed(column, row)].push_back({reach, child});
        }
      }
    }
    stale.clear();
  }

  void unfile(const DisplayObject& child, const Filed& filed) {
    const auto isChild = [&](const Entry& entry) { return entry.child == &child; };
    if (filed.everywhere) return void(std::erase_if(everywhere, isChild));
    for (int row = filed.cells.y; row < filed.cells.bottom(); ++row) {
      for (int column = filed.cells.x; column < filed.cells.right(); ++column) {
        std::erase_if(cells[RasterKey::packed(column, row)], isChild);
      }
    }
  }

  double side = 1;
  Rect bounds;
  std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
  std::unordered_map<const DisplayObject*, Filed> filedAt;
  std::vector<Entry> everywhere;
  std::vector<DisplayObject*> stale;
  std::vector<DisplayObject*> found;
};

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

  const int at = std::clamp(index, 0, numChildren());
  _children.insert(_children.begin() + at, keep);
  renumber(at, _children.size());
  child->_parent = this;
  if (grid) grid->changed(*child);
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
  const int index = childIndex(&child);
  if (grid) grid->remove(child);
  child.leaving = false;
  child._parent = nullptr;
  child.siblingIndex = -1;
  if (child._stage != nullptr) setStage(child, nullptr);
  _children.erase(_children.begin() + index);
  renumber(index, _children.size());
  invalidate();
}

void Sprite::renumber(std::size_t from, std::size_t to) {
  for (std::size_t index = from; index < to; ++index) _children[index]->siblingIndex = static_cast<int>(index);
}

const std::vector<DisplayObject*>* Sprite::gridChildrenAt(Point local) const {
  return hasGrid() ? &grid->childrenAt(local) : nullptr;
}

Rect Sprite::childrenReach() const {
  if (hasGrid()) return grid->reachOfAll();
  Rect all;
  for (const auto& child : _children) all = all.united(child->reach());
  return all;
}

bool Sprite::hasGrid() const {
  if (!grid && numChildren() >= MIN_GRID_CHILDREN) grid = std::make_unique<ChildGrid>(_children);
  return grid != nullptr;
}

void Sprite::childChanged(DisplayObject& child) {
  if (grid) grid->changed(child);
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
  renumber(std::min(from, to), std::max(from, to) + 1);
  invalidate();
}

void Sprite::reorderChildren(std::vector<Ref<DisplayObject>> order) {
  _children = std::move(order);
  renumber(0, _children.size());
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
  return Shape::covers(local, precision) || visitChildrenAt(local, [&](const DisplayObject& child) {
           return child.visible() && (!child.mask() || child.mask()->rect.contains(local)) &&
                  child.covers(child.matrix().inverted().apply(local), precision);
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
