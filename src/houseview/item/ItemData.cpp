#include "houseview/item/ItemData.h"

#include <algorithm>
#include <optional>

#include "config/Config.h"

namespace velmora {
namespace {

/// Leaves the counter room for more purchases than anybody will make.
constexpr int LARGEST_ID = 1'000'000'000;
/// Far outside any house, yet safe to calculate with.
constexpr int FARTHEST_CELL = 100'000;

struct IdCounter {
  static constexpr bool MADE_ON_FIRST_USE = true;
  int MAX_ID = ItemData::NO_ID;
};

/// A value outside the enumeration leaves the field alone.
template <class Enum>
void readEnum(const Json& value, Enum& field, Enum last) {
  const int number = json::toInt(value, -1);
  if (number >= 0 && number <= static_cast<int>(last)) field = static_cast<Enum>(number);
}

Json textOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

/// A thing as the save holds it, in the order of writing. The statuses stay raw until they are checked; empty texts
/// are written as null, and an empty storage time and wall segment not at all.
struct ItemRecord {
  int id = ItemData::NO_ID;
  std::string gid;
  Json houseID;
  int x = 0;
  int y = 0;
  int z = 0;
  Json o;
  Json status;
  Json careStatus;
  std::int64_t createTime = 0;
  Json deliveryStatus;
  Json roomId;
  std::int64_t careTime = 0;
  bool needDeliver = false;
  bool showNew = true;
  bool hasBuy = false;
  std::optional<std::int64_t> takeBackTime;
  std::optional<std::string> wallData;

  void fields(auto&& field) {
    field("id", id);
    field("gid", gid);
    field("houseID", houseID);
    field("x", x);
    field("y", y);
    field("z", z);
    field("o", o);
    field("status", status);
    field("careStatus", careStatus);
    field("createTime", createTime);
    field("deliveryStatus", deliveryStatus);
    field("roomId", roomId);
    field("careTime", careTime);
    field("needDeliver", needDeliver);
    field("showNew", showNew);
    field("hasBuy", hasBuy);
    field("takeBackTime", takeBackTime);
    field("wallData", wallData);
  }
};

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
    if (id < 0 || id > LARGEST_ID || std::to_string(id) != key || !record.is_object()) continue;
    const auto& item = items.emplace_back(make<ItemData>());
    item->fill(record);
    item->id = id;
  }
  return items;
}

void ItemData::setMaxId(int id) { service<IdCounter>().MAX_ID = id; }

void ItemData::fill(const Json& source) {
  ItemRecord record = recordOf(*this);
  json::readInto(source, record);
  id = record.id;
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
  readEnum(record.o, o, Direction::NORTH);
  readEnum(record.status, status, ItemStatus::ACTIVE);
  readEnum(record.careStatus, careStatus, CareStatus::NEED_CARE);
  readEnum(record.deliveryStatus, deliveryStatus, DeliveryStatus::WAIT_FOR_BUILD);
  setGid(std::move(record.gid));
}

Json ItemData::encode() const { return json::write(recordOf(*this)); }

void ItemData::calculateId() { id = ++service<IdCounter>().MAX_ID; }

void ItemData::setGid(std::string gid) {
  _gid = std::move(gid);
  _vo = Config::ITEMS().getItemVO(_gid);
}

Footprint ItemData::footprintFacing(Direction direction) const {
  if (_vo == nullptr) return {};
  const bool swapped = direction == Direction::EAST || direction == Direction::WEST;
  return swapped ? Footprint{_vo->ySize(), _vo->xSize()} : Footprint{_vo->xSize(), _vo->ySize()};
}

int ItemData::countedHomeValue() const {
  if (_vo == nullptr || deliveryStatus != DeliveryStatus::NORMAL) return 0;
  return needsCare() && _vo->careType() == ItemCareType::FIX ? 0 : _vo->homeValue();
}

bool ItemTypeChecker::isWall(const ItemData& item) { return hasSubCate(item, "wall"); }

bool ItemTypeChecker::isTile(const ItemData& item) { return hasSubCate(item, "floor"); }

bool ItemTypeChecker::isDoor(const ItemData& item) { return hasSubCate(item, "door"); }

bool ItemTypeChecker::isStove(const ItemData& item) { return hasSubCate(item, "stove"); }

}  // namespace velmora
