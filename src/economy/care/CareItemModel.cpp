/*
 * Sorts the placed items by the care they can need and passes each to the proxy for that kind.
 * When a proxy marks an item, its event is passed on as addCareItemSignal; careItem goes the other
 * way, writing the item's record and returning it to its proxy. Call initialize before the offline
 * catch-up and before ticking, since it supplies the item lists, the pace and the last login that
 * they work from.
 */
#include "economy/care/CareItemModel.h"

#include "house/items/ItemsModel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "shell/Game.h"

namespace velmora {
namespace {

struct Careable {
  // A plain pointer that does not keep the item alive; whoever stores it must share it, as
  // initialize does.
  Item* item;
  ItemCareType type;
};

/// Nothing for walls, for things that the catalogue lacks, and for those that never need care.
std::optional<Careable> asCareable(MapItemBase* thing) {
  // The cast gives null for a thing of another class, but the thing itself must not be null,
  // because its data is read before the test.
  auto* item = dynamic_cast<Item*>(thing);
  const ItemVO* vo = thing->itemData().vo();
  if (item == nullptr || vo == nullptr || !vo->careType()) return std::nullopt;
  return Careable{item, *vo->careType()};
}

}  // namespace

void CareItemSignal::dispatch(ItemCareType type, Item* item) {
  // The type and the item are set before the listeners run, because listeners read them from the
  // signal.
  _type = type;
  _item = item;
  callListeners();
}

Item& CareItemSignal::item() const { return *_item; }

CareItemModel::CareItemModel(ItemsModel* items)
    : itemsModel(share(items)),
      proxies{make<ItemCareProxy>(ItemCareType::CLEAN), make<ItemCareProxy>(ItemCareType::WATER),
              make<FixItemProxy>()} {
  // An item that leaves the house must leave its proxy's lists too, or it could still be drawn for
  // care.
  itemsModel->itemsInHouseRemovedSignal.add({this, &CareItemModel::onItemRemoved});
  const auto passOn = [this](const ItemCareEvent& mark) { addCareItemSignal.dispatch(mark.careType, mark.item.get()); };
  for (const auto& proxy : proxies) proxy->addEventListener(ItemCareEvent::ADD_NEED_CARE_ITEM, {this, passOn});
}

void CareItemModel::fill(const Json& section) {
  for (const auto& [name, value] : json::members(section)) {
    // A name that is no care type is skipped, and any value that isOne rejects switches the kind
    // off.
    if (const auto type = itemCareTypeNamed(name)) proxyOf(*type).setEnable(json::isOne(value));
  }
}

Json CareItemModel::encode() const {
  Json section = Json::object();
  for (const auto& proxy : proxies) section[std::string(nameOf(proxy->type()))] = proxy->enable() ? "1" : "0";
  return section;
}

void CareItemModel::initialize(int level, std::int64_t lastLogin) {
  lastLoginTime = lastLogin;
  std::map<ItemCareType, ItemCareProxy::Items> usable;
  for (const auto& thing : itemsModel->placedItems()) {
    // Items in another delivery status are left out here; addCanCareItem can bring them in later.
    if (thing->itemData().deliveryStatus != DeliveryStatus::NORMAL) continue;
    if (const auto careable = asCareable(thing.get())) usable[careable->type].emplace_back(share(careable->item));
  }
  // A kind without items gets an empty list from the map, so its proxy still drops the items of an
  // earlier call.
  for (const auto& proxy : proxies) proxy->initialize(level, usable[proxy->type()]);
}

void CareItemModel::reset(const Json& section, int level, std::int64_t lastLogin) {
  fill(section);
  initialize(level, lastLogin);
  save();
}

void CareItemModel::setEnable(ItemCareType type, bool on) {
  proxyOf(type).setEnable(on);
  save();
}

void CareItemModel::playerLevelChanged(int level) {
  for (const auto& proxy : proxies) proxy->changeUserLevel(level);
}

void CareItemModel::addCanCareItem(MapItemBase* thing) {
  if (const auto careable = asCareable(thing)) proxyOf(careable->type).addCanCareItem(careable->item);
}

void CareItemModel::onItemRemoved(const ValueChangedSignal<Ref<MapItemBase>>& removed) {
  if (const auto careable = asCareable(removed.value().get()))
    proxyOf(careable->type).removeCanCareItem(careable->item);
}

void CareItemModel::careItem(Item* item, ItemCareType type) {
  ItemData& data = item->itemData();
  data.careStatus = CareStatus::DO_NOT_NEED_CARE;
  // ItemCareProxy::getRandomItem compares this time with the present, so that an item just cared
  // for is left alone for a while.
  data.careTime = Game::now();
  ItemsModel::write(data);
  proxyOf(type).careItemComplete(item);
}

void CareItemModel::initOfflineCareItem() {
  // Marks made here are signalled just like those of a tick, so listeners must be attached
  // beforehand to hear of them.
  for (const auto& proxy : proxies) proxy->initOfflineCareItem(lastLoginTime);
}

void CareItemModel::startTick() { Game::secondTicker().addMethod({this, &CareItemModel::tick}); }

void CareItemModel::stopTick() { Game::secondTicker().removeMethod({this, &CareItemModel::tick}); }

void CareItemModel::tick(std::chrono::milliseconds elapsed) {
  for (const auto& proxy : proxies) proxy->tick(elapsed);
}

ItemCareProxy& CareItemModel::proxyOf(ItemCareType type) const {
  // The result is dereferenced as it is, so each type needs its proxy; a new kind of care must be
  // given one in the constructor.
  return **std::ranges::find(proxies, type, [](const auto& proxy) { return proxy->type(); });
}

}  // namespace velmora
