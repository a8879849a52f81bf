// One thing that the player owns: a piece of furniture, a floor, a wallpaper or a wall segment. Its view, the items
// model and the commands all hold the same object.
#pragma once

#include <cstdint>
#include <string>

#include "config/ItemVO.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/wire/Line.h"

namespace velmora {

/// In storage, or on the map.
enum class ItemStatus { INACTIVE, ACTIVE };

enum class DeliveryStatus { NORMAL = 0, IS_DELIVERING = 1, WAIT_FOR_SIGN = 2, WAIT_FOR_BUILD = 3 };

enum class CareStatus { DO_NOT_NEED_CARE = 0, NEED_CARE = 1 };

/// A quarter turn on, `turns` times over.
constexpr Direction nextDirection(Direction direction, int turns = 1) {
  return static_cast<Direction>((static_cast<int>(direction) + turns) % 4);
}

/// The cells that a thing covers on the floor.
struct Footprint {
  int xSize = 0;
  int ySize = 0;
};

class ItemData final : public Object {
 public:
  /// The id of a shop card, and of a thing that is not bought yet.
  static constexpr int NO_ID = -1;

  ItemData() = default;
  /// A new thing of that kind for the house, still without an id.
  explicit ItemData(std::string gid);

  /// Every record of a saved items section; the key is the id. One whose key is no id is skipped.
  static std::vector<Ref<ItemData>> readSection(const Json& section);
  /// The highest id in use, which `calculateId` counts on from.
  static void setMaxId(int id);

  /// Keys that the record lacks leave their fields alone.
  void fill(const Json& record);
  Json encode() const;
  void calculateId();

  const std::string& gid() const { return _gid; }
  void setGid(std::string gid);
  /// Null when the catalogue lacks the gid.
  const ItemVO* vo() const { return _vo; }

  Footprint footprintFacing(Direction direction) const;
  bool needsCare() const { return careStatus == CareStatus::NEED_CARE; }
  /// What the thing adds to the home value while it is placed: nothing until it is signed for, or while it is broken.
  int countedHomeValue() const;

  int id = NO_ID;
  /// The cell of the corner with the smallest coordinates; z is the height above the floor.
  int x = 0;
  int y = 0;
  int z = 0;
  Direction o = Direction::SOUTH;
  /// "x1|y1|x2|y2|p" for a wall segment, otherwise empty.
  std::string wallData;
  std::string houseID;
  /// Empty for a brick wall and outside every room.
  std::string roomId;
  ItemStatus status = ItemStatus::INACTIVE;
  CareStatus careStatus = CareStatus::DO_NOT_NEED_CARE;
  DeliveryStatus deliveryStatus = DeliveryStatus::NORMAL;
  /// When it was bought; the delivery runs from here.
  std::int64_t createTime = 0;
  std::int64_t careTime = 0;
  /// When it was put into storage.
  std::int64_t takeBackTime = 0;
  /// It came as a prize or from a friend's house, and is delivered or built once it is put down.
  bool needDeliver = false;
  bool showNew = true;
  /// Already paid for.
  bool hasBuy = false;

 private:
  std::string _gid;
  const ItemVO* _vo = nullptr;
};

/// The kinds of item that are placed in a way of their own. One without a catalogue entry is of none.
namespace ItemTypeChecker {

bool isWall(const ItemData& item);
bool isTile(const ItemData& item);
inline bool isWallItemData(const ItemData& item) { return isWall(item); }
inline bool isTileItemData(const ItemData& item) { return isTile(item); }
bool isDoor(const ItemData& item);
bool isStove(const ItemData& item);

}  // namespace ItemTypeChecker
}  // namespace velmora
