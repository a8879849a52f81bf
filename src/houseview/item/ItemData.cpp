/*
 * Reads and writes the saved form of an owned thing and answers questions that depend on its
 * catalogue entry. Loading and saving both pass through an `ItemRecord`: `recordOf` builds it from
 * the fields, and `fill` lays the JSON over it before copying the values back. The catalogue entry
 * is looked up whenever the gid is set, and may be null. New ids come from one shared counter,
 * which `setMaxId` must bring up to date before `calculateId` is used on loaded things.
 */
#include "houseview/item/ItemData.h"

#include <algorithm>
#include <optional>

#include "config/Config.h"
#include "platform/wire/SavedRecords.h"

namespace velmora {
namespace {

/// Far outside any house, yet safe to calculate with.
constexpr int FARTHEST_CELL = 100'000;

// Starts at -1, so without a call of `setMaxId` the first id is 0.
struct IdCounter {
  static constexpr bool MADE_ON_FIRST_USE = true;
  int MAX_ID = ItemData::NO_ID;
};

/// A value outside the enumeration leaves the field alone.
template <class Enum>
void readEnum(const Json& value, Enum& field, Enum last) {
  // Text that is no number becomes -1 and is dropped like any other value out of range.
  const int number = json::toInt(value, -1);
  if (number >= 0 && number <= static_cast<int>(last)) field = static_cast<Enum>(number);
}

Json textOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

using saved::ItemRecord;

// The record has limits of its own for these numbers. The build stops here when an enumeration's
// last value moves away from them.
static_assert(ItemRecord::LAST_DIRECTION == static_cast<int>(Direction::NORTH));
static_assert(ItemRecord::LAST_STATUS == static_cast<int>(ItemStatus::ACTIVE));
static_assert(ItemRecord::LAST_CARE_STATUS == static_cast<int>(CareStatus::NEED_CARE));
static_assert(ItemRecord::LAST_DELIVERY_STATUS == static_cast<int>(DeliveryStatus::WAIT_FOR_BUILD));

// Empty wall data and a take-back time of 0 turn into absent values, which `fill` turns back into
// empty and 0.
ItemRecord recordOf(const ItemData& item) {
  return {.id = item.id,
          .gid = item.gid(),
          .houseID = textOrNull(item.houseID),
          .x = item.x,
          .y = item.y,
          .z = item.z,
          .o = static_cast<int>(item.o),
          .status = item.status == ItemStatus::ACTIVE ? "1" : "0",
          .careStatus = static_cast<int>(item.careStatus),
          .createTime = item.createTime,
          .deliveryStatus = static_cast<int>(item.deliveryStatus),
          .roomId = textOrNull(item.roomId),
          .careTime = item.careTime,
          .needDeliver = item.needDeliver,
          .showNew = item.showNew,
          .hasBuy = item.hasBuy,
          .takeBackTime = item.takeBackTime != 0 ? std::optional(item.takeBackTime) : std::nullopt,
          .wallData = item.wallData.empty() ? std::nullopt : std::optional(item.wallData)};
}

bool hasSubCate(const ItemData& item, std::string_view subCate) {
  return item.vo() != nullptr && item.vo()->subCate() == subCate;
}

}  // namespace

ItemData::ItemData(std::string gid) : houseID(RoomsConfig::DEFAULT_HOUSE) { setGid(std::move(gid)); }

std::vector<Ref<ItemData>> ItemData::readSection(const Json& section) {
  std::vector<Ref<ItemData>> items;
  for (const auto& [key, record] : json::members(section)) {
    const int id = json::toInt(key, NO_ID);
    // The key must be the id's exact decimal form: "7" is read, while "07" and "7a" are skipped,
    // so two keys cannot stand for the same id.
    if (id < 0 || id > saved::LARGEST_ITEM_ID || std::to_string(id) != key || !record.is_object()) continue;
    const auto& item = items.emplace_back(make<ItemData>());
    item->fill(record);
    // Set after `fill`, because the record may carry an id of its own and the key has to win.
    item->id = id;
  }
  return items;
}

void ItemData::setMaxId(int id) { service<IdCounter>().MAX_ID = id; }

void ItemData::fill(const Json& source) {
  // Starting from the present values is what lets a missing key leave its field unchanged.
  ItemRecord record = recordOf(*this);
  json::readInto(source, record);
  id = record.id;
  // Keeps later arithmetic on cells and iso units within range: a saved 2000000 becomes 100000.
  x = std::clamp(record.x, -FARTHEST_CELL, FARTHEST_CELL);
  y = std::clamp(record.y, -FARTHEST_CELL, FARTHEST_CELL);
  z = std::clamp(record.z, -FARTHEST_CELL, FARTHEST_CELL);
  wallData = record.wallData.value_or("");
  json::readInto(record.houseID, houseID);
  json::readInto(record.roomId, roomId);
  createTime = record.createTime;
  careTime = record.careTime;
  takeBackTime = record.takeBackTime.value_or(0);
  needDeliver = record.needDeliver;
  showNew = record.showNew;
  hasBuy = record.hasBuy;
  // A direction of 7 is ignored, and the item keeps the one it had.
  readEnum(record.o, o, Direction::NORTH);
  readEnum(record.status, status, ItemStatus::ACTIVE);
  readEnum(record.careStatus, careStatus, CareStatus::NEED_CARE);
  readEnum(record.deliveryStatus, deliveryStatus, DeliveryStatus::WAIT_FOR_BUILD);
  // Goes through `setGid` so that the catalogue entry changes together with the gid.
  setGid(std::move(record.gid));
}

Json ItemData::encode() const { return json::write(recordOf(*this)); }

// Counts up first: after `setMaxId(41)` the next thing gets 42.
void ItemData::calculateId() { id = ++service<IdCounter>().MAX_ID; }

void ItemData::setGid(std::string gid) {
  _gid = std::move(gid);
  _vo = Config::ITEMS().getItemVO(_gid);
}

Footprint ItemData::footprintFacing(Direction direction) const {
  if (_vo == nullptr) return {};
  // A thing of 3 by 1 cells covers 1 by 3 when it faces east or west. Without a catalogue entry it
  // covers nothing.
  const bool swapped = direction == Direction::EAST || direction == Direction::WEST;
  return swapped ? Footprint{_vo->ySize(), _vo->xSize()} : Footprint{_vo->xSize(), _vo->ySize()};
}

int ItemData::countedHomeValue() const {
  if (_vo == nullptr || deliveryStatus != DeliveryStatus::NORMAL) return 0;
  // Only a need for repair takes the value away; a thing that wants water or cleaning still counts
  // in full.
  return needsCare() && _vo->careType() == ItemCareType::FIX ? 0 : _vo->homeValue();
}

bool ItemTypeChecker::isWall(const ItemData& item) { return hasSubCate(item, "wall"); }

bool ItemTypeChecker::isTile(const ItemData& item) { return hasSubCate(item, "floor"); }

bool ItemTypeChecker::isDoor(const ItemData& item) { return hasSubCate(item, "door"); }

bool ItemTypeChecker::isStove(const ItemData& item) { return hasSubCate(item, "stove"); }

}  // namespace velmora
