// A scene of isometric sprites. Its children are the sprites in drawing order, and its coordinates the projected plane.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/iso/IsoGeometry.h"

namespace velmora {

/// Shows its content at an iso position, and has the box by which it is sorted. It takes no input unless switched on.
class IsoSprite : public Sprite {
 public:
  /// After a new position has been drawn.
  static constexpr EventType<Event> MOVED{"isoMoved"};

  explicit IsoSprite(DisplayObject* content = nullptr);

  IsoPoint isoPosition() const { return _isoPosition; }
  /// Kept in whole units; shown by `showPosition` or the scene's next `render`.
  void setIsoPosition(IsoPoint position);
  void setIsoSize(IsoPoint size);
  IsoBox box() const;

  /// The index in the scene's drawing order; -1 outside a scene.
  int depth() const { return parent() != nullptr ? parent()->childIndex(this) : -1; }
  void showPosition();

 private:
  friend class IsoScene;

  IsoPoint _isoPosition;
  IsoPoint _isoSize;
  bool moved = false;
  bool sorted = false;
};

/// Its children change only through the operations below.
class IsoScene : public Sprite {
 public:
  /// On top, until the next sort.
  void add(IsoSprite* sprite);
  void remove(IsoSprite* sprite) { removeChild(sprite); }
  void removeAll() { removeChildren(); }
  /// Holds until the next sort. Does nothing for a sprite that is not in the scene.
  void setIndex(IsoSprite* sprite, int index);

  void setDepthSortEnabled(bool enabled) { sorting = enabled; }
  /// Draws the new positions and, while sorting is on, puts what stands behind first. Cheap when few have moved.
  void render();

  /// Skips the sprites whose boxes are well off the screen.
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  IsoSprite& spriteAt(int index) const { return static_cast<IsoSprite&>(*children()[index]); }
  bool reinsert(IsoSprite& sprite);
  void sortAll();

  bool sorting = true;
};

}  // namespace velmora
