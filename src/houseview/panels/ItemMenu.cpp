/*
 * Builds a fresh set of picture buttons for each target and mode, then lays them out around the
 * menu's origin. A click carries out nothing itself: it emits the event type bound to the button
 * together with the current item. Removing the target drops the buttons with it, so no button
 * outlasts its item.
 */
#include "houseview/panels/ItemMenu.h"

#include "houseview/MapEvents.h"
#include "houseview/item/MapItemBase.h"
#include "platform/display/Bitmap.h"
#include "ui/asset/Asset.h"

namespace velmora {
namespace {

constexpr double BUTTON_GAP = 5;

}  // namespace

void ItemMenu::setTarget(MapItemBase* target, Mode mode) {
  // Stored before the buttons are made, because the lists for editing and buying read it; in those
  // modes the target must not be null.
  _item = share(target);
  removeChildren();
  if (mode == Mode::EDIT_MODE) addEditButtons();
  if (mode == Mode::BUY_MODE) addBuyButtons();
  if (mode == Mode::FRIEND_MODE) {
    addButton("Opt_buy", FriendBuyEvent::FRIEND_BUY);
    addButton("Opt_cancel", FriendBuyEvent::FRIEND_CANCEL);
  }
  arrange(mode);
}

void ItemMenu::removeTarget() {
  _item = nullptr;
  removeChildren();
}

MapItemBase* ItemMenu::item() const { return _item.get(); }

void ItemMenu::addEditButtons() {
  // A floor or a wallpaper is only being previewed: it still lies in the storage.
  if (ItemTypeChecker::isWall(_item->itemData()) || ItemTypeChecker::isTile(_item->itemData())) {
    addButton("Opt_buy", MapItemEvent::REPLACE_WALL_FLOOR_FROM_STORAGE);
    addButton("Opt_retrieve", MapItemEvent::CANCEL_BUY_ITEM);
  } else {
    if (_item->vo().isOrt()) addButton("Opt_rotate", MapItemEvent::ROTATE_ITEM);
    addButton("Opt_retrieve", MapItemEvent::MOVE_TO_STORAGE);
  }
  addButton("Opt_sell", MapItemEvent::SELL_ITEM);
}

void ItemMenu::addBuyButtons() {
  if (_item->vo().isOrt()) addButton("Opt_rotate", MapItemEvent::ROTATE_ITEM);
  addButton("Opt_buy", MapItemEvent::BUY_ITEM);
  addButton("Opt_cancel", MapItemEvent::CANCEL_BUY_ITEM);
}

template <class E>
void ItemMenu::addButton(std::string_view symbol, EventType<E> type) {
  auto button = addNew<Sprite>();
  button->addChild(Asset::getBitmap(symbol).get());
  button->setName(std::string(symbol));
  button->setHandCursor(true);
  // The item is looked up at the click, not when the button is made.
  button->addEventListener(PointerEvent::CLICK, {this, [this, type] { emit(type, item()); }});
}

// A column is centred on the anchor, the row for buying stands centred above it, and a friend's row starts at it.
void ItemMenu::arrange(Mode mode) {
  Point next;
  for (const auto& button : children()) {
    button->moveTo(next);
    next = next +
           (mode == Mode::EDIT_MODE ? Point{0, button->height() + BUTTON_GAP} : Point{button->width() + BUTTON_GAP, 0});
  }
  if (mode == Mode::FRIEND_MODE) return;
  // The gap after the last button is not part of the size. Three buttons 40 high stand at 0, 45
  // and 90, which makes 130, so the shift of 65 puts them at -65, -20 and 25.
  const Point shift = mode == Mode::EDIT_MODE ? Point{0, height() / 2} : Point{width() / 2, height()};
  for (const auto& button : children()) button->moveTo(button->position() - shift);
}

}  // namespace velmora
