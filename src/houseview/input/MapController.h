// Turns pointer input on the player's own map into actions: picking, dragging and putting down items, previewing floors
// and wallpapers, and starting deliveries, signing, building and care. It changes no model: every lasting effect leaves
// as an event on the map, and the commands call back.
#pragma once

#include <span>

#include "base/signals/Signal.h"
#include "houseview/input/MapControlBase.h"
#include "houseview/input/MapItemMover.h"
#include "houseview/panels/ItemMenu.h"

namespace velmora {

class RoomVO;

class MapController final : public MapControlBase {
 public:
  enum class Mode {
    /// Normal play.
    SELECT_MODE,
    /// Design mode: a press picks a placed item.
    EDIT_MODE,
    /// An item from the storage waits to be put down.
    STORAGE_MODE,
    /// An item from the shop waits to be put down and bought.
    BUY_MODE,
  };
  using enum Mode;

  Signal statusChanged{this};

  explicit MapController(Map* map);

  Mode status() const { return _status; }
  void setStatus(Mode status);
  /// Forgets all it holds without a word to the commands, since the things are no longer the player's.
  void reset();

  /// The thing made for the card last chosen in the stuff panel.
  MapItemBase* stuffPanelItem() const;
  void setItemFromStuffPanel(MapItemBase* thing);

  /// The item that the player is working on, with its footprint and its menu.
  Item* focusItem() const { return mover.getTarget(); }
  const Riders& moveTogetherItems() const { return mover.riders(); }
  void setFocusItem(Item* item, bool withRiders = true);
  void removeFocusItem();
  /// Has the last move of a placed focus item written, which lets go of it.
  void commitFocus();
  /// While an item is locked, presses put nothing down and pick nothing else.
  void lockItem() { locked = true; }
  void unlockItem() { locked = false; }
  /// While a care lesson asks for a tap on a care mark, the mark takes the taps that land on it, even over a thing that
  /// is still on its way or waiting to be signed for.
  void setCareMarksFirst(bool first) { careMarksFirst = first; }

  bool canPlace(Item& item) const { return mover.getCanPlaced(item); }
  /// Whether a press at that point of the screen would put the item down; it stays on the cell under the point.
  bool fitsUnder(Item& item, Point globalPoint) const;
  /// A point of the screen over a cell of the room where a press puts the item down, turned as it is, and where a press
  /// at any of the offsets from it in `reach` does too: against a back wall where it can be, and then as near the
  /// middle as it can be. The item stays where it is.
  std::optional<Point> freeSpotFor(Item& item, const RoomVO& room, std::span<const Point> reach) const;
  /// While a guide points at a spot of the floor, a press anywhere in the area, both on the screen, puts the thing held
  /// down as a press at the spot does.
  void leadPressesTo(const Rect& area, Point spot);
  void stopLeadingPresses() { ledPresses.reset(); }
  /// Puts the focus down where it is, or back at its undo point when it may not stand there.
  void placeItem();
  void rotateItem(Item& item);
  ItemMenu::Mode getItemMenuMode(const MapItemBase& thing) const;

 private:
  void onPress(Point point) override;
  void onHold() override;
  void onRelease(Point point) override;

  void pressUndelivered(Item& item);
  void pressInEditMode();
  void putDownStuffItem(Point point);
  void previewFloorAt(Point point);
  void previewWallpaperAt(Point point);
  void putDownFurniture(Item& item, Point point);
  /// Onto the cell under that point of the map, as a press there puts it.
  void moveUnder(Item& item, Point mapPoint) const;
  /// Hangs the item on the wall under the point, where it may; false when it may not.
  bool hangNear(Item& item, Point point);
  void pickPressedItem();
  /// Shows the player that a press may not put the item there.
  void showRefused(Item& item);
  /// Shows the player that the item cannot turn where it stands.
  void showRefusedTurn(Item& item);
  /// Ends what either of the two shows.
  void clearRefused();

  void letGoOfFocus();
  void dropStuffItem();
  void reverseToSourceState();
  void refileFocus();
  void showMenu(Item& item);

  Mode _status = SELECT_MODE;
  MapItemMover mover;
  Ref<MapItemBase> _stuffPanelItem;
  Weak<Item> pressedItem;
  /// The stuff item, shown where the last press could not put it.
  Ref<Item> refused;
  /// The item whose last turn was refused.
  Weak<Item> refusedTurn;
  /// From the pressed item's origin to the pointer.
  Point grabOffset;
  /// The press was on something undelivered, and must not drag the focus to it.
  bool pressHandled = false;
  bool locked = false;
  bool careMarksFirst = false;
  struct LedPresses {
    Rect area;
    /// On the map, so that it stays on its cell should the map be moved.
    Point spot;
  };
  std::optional<LedPresses> ledPresses;
  /// The present press has panned the map, or has picked the focus up.
  bool dragged = false;
  bool carrying = false;
};

}  // namespace velmora
