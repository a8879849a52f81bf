// The game's driver with a player's hands for the house: the shop's cards, the cells of the map and the item menu.
#pragma once

#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "support/GameDriver.h"

namespace velmora {

class HouseDriver : public GameDriver {
 public:
  /// Things of the first room, by their ids in the initial user data.
  enum InitialItem {
    PICTURE = 7,
    BOOKCASE = 9,
    LAMP = 11,
    RUG = 12,
    TABLE = 13,
    TEA_SET = 14,
    TULIPS = 15,
    ARMCHAIR = 16
  };

  /// Adds a placed item of the first room to a save, and answers its record for further changes.
  static Json& addItem(Json& save, int id, const std::string& gid, CellPoint cell, int z = 0);
  /// A room of a save, with every field as the game writes them; a save that lacks one is damaged.
  static Json roomRecord(int status, int buildIndex = 0, std::int64_t createTime = 0);
  /// Opens a room of a save, as the game writes it: its walls and those of its neighbours give way to the walls that
  /// the open rooms make.
  static void openRoom(Json& save, const std::string& roomId, int buildIndex);
  /// The default friend's ten furnished rooms, as user data.
  static Json showpiece();
  /// Gives the player that house.
  void givenShowpiece();

  Map& map() const { return model<WorldPart>().currentMap(); }
  MapController& control() const { return model<WorldPart>().mapControl(); }
  /// The placed item with that id, or the one placed last; throws when there is none.
  Item& item(int id) const;
  Item& newestItem() const;

  /// On the screen: the middle of a cell at that height.
  Point pointOf(CellPoint cell, double z = 0) const;
  /// A point of the screen at which a tap picks the item.
  Point pointOn(const Item& target) const;

  void openShop();
  void closeShop();
  void openTab(const std::string& cate, const std::string& subCate = {});
  /// Taps the card of a shop item on its tab, through its colours if it has any.
  void pickFromShop(const std::string& gid);
  void pickFromStorage(const std::string& gid);
  /// Opens the shop if need be, puts the item down on the cell and buys it.
  void buy(const std::string& gid, CellPoint cell, double z = 0);
  void tapItem(const Item& target);
  /// Drags the item until its origin shows at that cell and height, and by default lets go.
  void dragItem(const Item& target, CellPoint cell, double z = 0, bool letGo = true);
  /// A button of the item menu: "buy", "cancel", "rotate", "retrieve" or "sell".
  void tapMenu(const std::string& button);
  /// The confirm button of the message box on top.
  void confirm();

  Json savedItem(int id) { return json::at(json::at(saved(), "items"), std::to_string(id)); }
  std::vector<std::string> spendLog() const;

 private:
  void tapCard(const std::string& gid);
};

struct HouseTest : testing::Test, HouseDriver {};

}  // namespace velmora
