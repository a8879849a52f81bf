/*
 * Prepares houses in saved data and then plays them through the shop, the map and the item menu.
 * The static methods work on the JSON of a save before the game runs; the others need a running
 * game and tap what is on the screen. A purchase goes from tab to card to cell to menu button,
 * with a wait after each step that slides a panel, because taps use real hit testing and need
 * things in their final place.
 */
#include "support/HouseDriver.h"

#include <fstream>

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelItemList.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "platform/io/Files.h"
#include "platform/wire/SavedData.h"
#include "support/Paths.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

constexpr int SLIDE_MS = 600;

}  // namespace

// A record with the same id is replaced. The answer refers into `save`, so it can be changed
// further only while that record stays there.
Json& HouseDriver::addItem(Json& save, int id, const std::string& gid, CellPoint cell, int z) {
  // Every field, as the game writes them; a save that lacks one is damaged.
  return save["items"][std::to_string(id)] = {{"id", id},        {"gid", gid},           {"houseID", "beijing"},
                                              {"x", cell.x},     {"y", cell.y},          {"z", z},
                                              {"o", 1},          {"status", "1"},        {"careStatus", 0},
                                              {"createTime", 0}, {"deliveryStatus", 0},  {"roomId", "r2"},
                                              {"careTime", 0},   {"needDeliver", false}, {"showNew", true},
                                              {"hasBuy", false}};
}

Json HouseDriver::roomRecord(int status, int buildIndex, std::int64_t createTime) {
  return {{"status", status}, {"tile", nullptr}, {"createTime", createTime}, {"buildIndex", buildIndex}};
}

// Computes the walls that all open rooms make together, removes wall items that no longer belong,
// and adds the missing ones. Walls that still fit keep their records and ids.
void HouseDriver::openRoom(Json& save, const std::string& roomId, int buildIndex) {
  Json& rooms = save["houses"]["beijing"]["rooms"];
  rooms[roomId] = roomRecord(0, buildIndex);
  // Read once for the whole test process, and from the baked configuration, so changes made with
  // `editConfig` do not count here.
  static const saved::Rules rules = saved::rulesFrom(
      json::at(*json::parse(readFile(paths::bakedData() / "config/config.data").value_or("")), "data"));
  const auto made = walls::replay(saved::planOf(rooms, rules));
  Json& items = save["items"];
  int largest = 0;
  std::vector<Line> standing;
  for (auto member = items.begin(); member != items.end();) {
    // Taken before anything is erased, so a new wall never gets the id of one removed here. With
    // items 7, 9 and 16, new walls start at 17.
    largest = std::max(largest, json::toInt(Json(member.key())));
    const auto segment = saved::readWall(json::toText(json::at(*member, "wallData")));
    const Line line = segment ? segment->line : Line{};
    // An item without readable wall data is no wall and stays. A wall stays only if its line is
    // among those just made.
    if (!segment || std::ranges::count(made, line, &walls::LaidWall::line) > 0) {
      if (segment) standing.push_back(line);
      ++member;
    } else {
      member = items.erase(member);
    }
  }
  for (const auto& [line, owner] : made) {
    if (std::ranges::count(standing, line) > 0) continue;
    // The cell is left at its default, since a wall's place is in `wallData`. A wall without an
    // owner gets a null room and the other `gid`.
    Json& wall = addItem(save, ++largest, owner.empty() ? "5022" : "5001", {});
    wall["roomId"] = owner.empty() ? Json() : Json(owner);
    wall["wallData"] = saved::writeWall({.line = line, .positive = !owner.empty()});
  }
}

Json HouseDriver::showpiece() { return Json::parse(std::ifstream(paths::bakedData() / "server/homes/showpiece.json")); }

void HouseDriver::givenShowpiece() {
  // Replaces only these three sections; the user, the missions and the flags stay as `givenSave`
  // made them.
  givenSave([home = showpiece()](Json& save) {
    for (const char* section : {"houses", "items", "residents"}) save[section] = home[section];
  });
}

Item& HouseDriver::item(int id) const {
  for (const auto& thing : model<ItemsModel>().placedItems()) {
    if (thing->itemData().id == id) return dynamic_cast<Item&>(*thing);
  }
  throw std::runtime_error(fmt::format("No item {} is placed", id));
}

Item& HouseDriver::newestItem() const { return item(model<ItemsModel>().placedItems().back()->itemData().id); }

// The half leads to the middle of the cell: cell (2, 3) becomes 2.5 and 3.5 cell sizes. The height
// is taken as it is.
Point HouseDriver::pointOf(CellPoint cell, double z) const {
  return map().isoToScreen({(cell.x + 0.5) * CELL_SIZE, (cell.y + 0.5) * CELL_SIZE, z * CELL_SIZE});
}

Point HouseDriver::pointOn(const Item& target) const {
  const Rect box = target.globalBounds();
  // Searches outwards from the middle of the box in steps of 4, in eight directions. At reach 8
  // the direction (1, 0.5) tries the point 8 to the right and 4 down.
  for (double reach = 0; reach < std::max(box.width, box.height); reach += 4) {
    for (const Point direction : {Point{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 0.5}, {-1, 0.5}, {1, -0.5}, {-1, -0.5}}) {
      const Point point = box.center() + direction * reach;
      // Both tests are needed: the map must pick this item and not one in front of it, and nothing
      // outside the map, such as a panel, may cover the point.
      if (map().getMapItemAtPoint(map().globalToLocal(point)) == &target &&
          map().mapContainer().contains(stage().targetAt(point))) {
        return point;
      }
    }
  }
  throw std::runtime_error("The item " + target.itemData().gid() + " cannot be reached");
}

void HouseDriver::openShop() {
  tapNamed("ShopIcon");
  advanceMs(SLIDE_MS);
}

void HouseDriver::closeShop() {
  tapNamed("StuffPanelCloseButton");
  advanceMs(SLIDE_MS);
}

void HouseDriver::openTab(const std::string& cate, const std::string& subCate) {
  if (find<StuffPanel>() == nullptr) openShop();
  for (const std::string& name : {cate, subCate}) {
    // An empty name leaves the tab as it is, so a category can be opened without a subcategory.
    if (!name.empty()) tapNamed(name, &get<StuffPanelTabBar>());
    advanceMs(SLIDE_MS);
  }
}

// `gid` has to be in the configuration. A colour variant is reached through its base card, which
// is tapped first unless it is already unfolded. A base item with colours is therefore tapped
// twice, to unfold it and to choose it.
void HouseDriver::pickFromShop(const std::string& gid) {
  const ItemVO& vo = *Config::ITEMS().getItemVO(gid);
  openTab(vo.cate(), vo.subCate());
  const std::string base = vo.colorWith().empty() ? gid : vo.colorWith();
  const ItemUnit* unfolded = get<StuffUnitLayout>().target();
  if (!Config::ITEMS().getItemVO(base)->colorItems().empty() && (unfolded == nullptr || unfolded->name() != base))
    tapCard(base);
  tapCard(gid);
}

void HouseDriver::pickFromStorage(const std::string& gid) {
  openTab(StuffPanel::STORAGE_CATE);
  tapCard(gid);
}

void HouseDriver::tapCard(const std::string& gid) {
  auto& list = get<StuffPanelItemList>();
  // A card scrolled out of view could not be hit, so the list brings it into view first.
  if (const auto* card = dynamic_cast<ItemUnit*>(findNamed(gid, &list))) act([&] { list.scrollTo(*card); });
  tapNamed(gid, &list);
  advanceMs(SLIDE_MS);
}

void HouseDriver::buy(const std::string& gid, CellPoint cell, double z) {
  pickFromShop(gid);
  tap(pointOf(cell, z));
  tapMenu("buy");
}

void HouseDriver::tapItem(const Item& target) {
  tap(pointOn(target));
  advanceMs(SLIDE_MS);
}

void HouseDriver::dragItem(const Item& target, CellPoint cell, double z, bool letGo) {
  const Point from = pointOn(target);
  // The way is measured from the item's origin but applied to the point where it is held. If the
  // origin has to move by (40, 20), a grip at (110, 90) goes through (130, 100) to (150, 110). It
  // is worked out before the press, while the item is still in its old place.
  const Point way = pointOf(cell, z) - map().isoToScreen(target.mapPosition());
  press(from);
  for (const double share : {0.5, 1.0}) movePointer(from + way * share);
  // When it is not let go, the pointer stays down and the caller has to call `release`.
  if (letGo) release();
}

void HouseDriver::tapMenu(const std::string& button) {
  tapNamed("Opt_" + button, &get<ItemMenu>());
  settle();
}

void HouseDriver::confirm() {
  tapText(Lang::getWord("button", "confirm"), &get<MessagePopup>());
  settle();
}

std::vector<std::string> HouseDriver::spendLog() const {
  const Json store = storeFile("Log");
  // Only the first member of the file is read. The check comes first because an empty object has
  // no front.
  return json::read<std::vector<std::string>>(json::members(store).empty() ? Json() : store.front());
}

}  // namespace velmora
