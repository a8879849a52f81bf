#include "houseview/item/ItemData.h"

#include "config/Config.h"

namespace velmora {
namespace {

/// Leaves the counter room for more purchases than anybody will make.
constexpr int LARGEST_ID = 1'000'000'000;
/// Far outside any house, yet safe to calculate with.
constexpr int FARTHEST_CELL = 100'000;

constexpr std::size_t RECORD_KEYS = 18;

struct IdCounter {
  int MAX_ID = ItemData::NO_ID;
};

/// A value outside the enumeration leaves the field alone.
template <class Enum>
void readEnum(const Json& value, Enum& field, Enum last) {
  const int number = json::toInt(value, -1);
  if (number >= 0 && number <= static_cast<int>(last)) field = static_cast<Enum>(number);
}

Json textOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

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

void ItemData::fill(const Json& record) {
  const auto read = [&](std::string_view key, auto& field) { json::readInto(json::at(record, key), field); };
  read("id", id);
  read("gid", _gid);
  read("x", x);
  read("y", y);
  read("z", z);
  read("wallData", wallData);
  read("houseID", houseID);
  read("roomId", roomId);
  read("createTime", createTime);
  read("careTime", careTime);
  read("takeBackTime", takeBackTime);
  read("needDeliver", needDeliver);
  read("showNew", showNew);
  read("hasBuy", hasBuy);
  readEnum(json::at(record, "o"), o, Direction::NORTH);
  readEnum(json::at(record, "status"), status, ItemStatus::ACTIVE);
  readEnum(json::at(record, "careStatus"), careStatus, CareStatus::NEED_CARE);
  readEnum(json::at(record, "deliveryStatus"), deliveryStatus, DeliveryStatus::WAIT_FOR_BUILD);
  for (int* coordinate : {&x, &y, &z}) *coordinate = std::clamp(*coordinate, -FARTHEST_CELL, FARTHEST_CELL);
  setGid(_gid);
}

Json ItemData::encode() const {
  Json record = Json::object();
  record.get_ref<Json::object_t&>().reserve(RECORD_KEYS);
  record["id"] = id;
  record["gid"] = _gid;
  record["houseID"] = textOrNull(houseID);
  record["x"] = x;
  record["y"] = y;
  record["z"] = z;
  record["o"] = static_cast<int>(o);
  record["status"] = status == ItemStatus::ACTIVE ? "1" : "0";
  record["careStatus"] = static_cast<int>(careStatus);
  record["createTime"] = createTime;
  record["deliveryStatus"] = static_cast<int>(deliveryStatus);
  record["roomId"] = textOrNull(roomId);
  record["careTime"] = careTime;
  record["needDeliver"] = needDeliver;
  record["showNew"] = showNew;
  record["hasBuy"] = hasBuy;
  if (takeBackTime != 0) record["takeBackTime"] = takeBackTime;
  if (!wallData.empty()) record["wallData"] = wallData;
  return record;
}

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
