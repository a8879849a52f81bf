/*
 * Keeps the children of a scene in drawing order, from back to front, and moves them to their
 * places on the screen. The setters of a sprite only round, store and mark; `IsoScene::render`
 * then shows the moved sprites and places the unsorted ones, a few by `reinsert` and many by
 * `sortAll`. `draw` follows the order of the children and leaves out those well outside the clip.
 */
#include "platform/iso/IsoScene.h"

#include <cmath>

#include "platform/core/Text.h"
#include "platform/display/DrawList.h"

namespace velmora {
namespace {

/// With more sprites to place than this, sorting them all is quicker.
constexpr std::size_t MAX_REINSERTS = 12;

/// How far what a sprite shows may reach beyond its box on the screen.
constexpr double MAX_OVERHANG = 128;

/// Decides between sprites whose boxes do not: things in the floor first, then from the back.
std::pair<bool, double> roughDepth(const IsoSprite& sprite) {
  const IsoPoint position = sprite.isoPosition();
  // false sorts before true, so a sprite at z -1 comes before one at z 0 wherever the two stand.
  return {position.z >= 0, position.x + position.y};
}

}  // namespace

IsoSprite::IsoSprite(DisplayObject* content) {
  setInputEnabled(false);
  if (content != nullptr) addChild(content);
}

void IsoSprite::setIsoPosition(IsoPoint position) {
  const auto whole = [](double value) { return 1.0 * truncateToInt(std::round(value)); };
  position = {whole(position.x), whole(position.y), whole(position.z)};
  // Setting 10.3 over a stored 10 rounds to no change, and the sprite is neither shown nor sorted
  // anew.
  if (std::exchange(_isoPosition, position) == position) return;
  moved = true;
  sorted = false;
}

void IsoSprite::setIsoSize(IsoPoint size) {
  const auto whole = [](double value) { return 1.0 * std::max(truncateToInt(std::round(value)), 0); };
  size = {whole(size.x), whole(size.y), whole(size.z)};
  if (std::exchange(_isoSize, size) != size) sorted = false;
}

IsoBox IsoSprite::box() const {
  return {_isoPosition, {_isoPosition.x + _isoSize.x, _isoPosition.y + _isoSize.y, _isoPosition.z + _isoSize.z}};
}

void IsoSprite::showPosition() {
  if (!std::exchange(moved, false)) return;
  moveTo(project(_isoPosition));
  emit(MOVED);
}

void IsoScene::add(IsoSprite* sprite) {
  sprite->sorted = false;
  addChild(sprite);
}

void IsoScene::setIndex(IsoSprite* sprite, int index) {
  if (sprite == nullptr || sprite->parent() != this) return;
  sprite->sorted = false;
  setChildIndex(sprite, index);
}

void IsoScene::render() {
  std::vector<IsoSprite*> unsorted;
  for (int index = 0; index < numChildren(); ++index) {
    IsoSprite& sprite = spriteAt(index);
    if (sprite.moved) sprite.showPosition();
    if (!sprite.sorted) unsorted.push_back(&sprite);
  }
  if (!sorting) return;
  // The test stops at the first sprite that fits nowhere; `sortAll` then places everything,
  // including those already reinserted.
  if (unsorted.size() > MAX_REINSERTS ||
      !std::ranges::all_of(unsorted, [&](auto* sprite) { return reinsert(*sprite); })) {
    sortAll();
  }
}

void IsoScene::draw(DrawList& list, const DrawState& state) const {
  const PixelRect& clip = state.clip;
  const Rect seen = state.matrix.inverted()
                        .apply(Rect{1.0 * clip.x, 1.0 * clip.y, 1.0 * clip.width, 1.0 * clip.height})
                        .grown(MAX_OVERHANG);
  for (int index = 0; index < numChildren(); ++index) {
    const IsoSprite& sprite = spriteAt(index);
    const auto [x, y] = sprite.position();
    const IsoPoint size = sprite._isoSize;
    // On the screen the box spans x - size.y to x + size.x, and y - size.z to y + (size.x +
    // size.y) / 2: a size of 40, 20, 30 at 100, 50 covers 80 to 140 and 20 to 80.
    if (x + size.x > seen.x && x - size.y < seen.right() && y + (size.x + size.y) / 2 > seen.y &&
        y - size.z < seen.bottom()) {
      list.addChild(sprite, state);
    }
  }
}

// Fails when the others' order leaves no place that is both after all that is behind and before all that is in front.
bool IsoScene::reinsert(IsoSprite& sprite) {
  const IsoBox box = sprite.box();
  int own = -1;
  int lastBehind = -1;
  int firstInFront = numChildren();
  for (int index = 0; index < numChildren(); ++index) {
    const IsoSprite& other = spriteAt(index);
    if (&other == &sprite) own = index;
    // Unsorted sprites, this one among them, have no settled place to measure by.
    if (!other.sorted) continue;
    const DepthOrder order = compareDepth(other.box(), box);
    if (order == DepthOrder::BEHIND) lastBehind = index;
    if (order == DepthOrder::IN_FRONT) firstInFront = std::min(firstInFront, index);
  }
  if (lastBehind > firstInFront) return false;
  // At most one of the two moves applies, as lastBehind is below firstInFront here. Going from
  // index 2 to 5 lets the sprite that was at 5 slide to 4, so this one is drawn right after it.
  if (own < lastBehind) setChildIndex(&sprite, lastBehind);
  if (own > firstInFront) setChildIndex(&sprite, firstInFront);
  sprite.sorted = true;
  return true;
}

void IsoScene::sortAll() {
  std::vector<IsoSprite*> sprites;
  sprites.reserve(numChildren());
  for (int index = 0; index < numChildren(); ++index) sprites.push_back(&spriteAt(index));
  // `depthSort` keeps this order for boxes that nothing orders, and the stable sort keeps the
  // children's order for equal depths.
  std::ranges::stable_sort(sprites, {}, [](const IsoSprite* sprite) { return roughDepth(*sprite); });

  std::vector<IsoBox> boxes;
  for (IsoSprite* sprite : sprites) {
    boxes.push_back(sprite->box());
    sprite->sorted = true;
  }
  std::vector<Ref<DisplayObject>> order;
  for (const int index : depthSort(boxes)) order.emplace_back(share(sprites[index]));
  reorderChildren(std::move(order));
}

}  // namespace velmora
