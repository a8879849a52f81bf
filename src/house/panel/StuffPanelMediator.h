// Fills the stuff panel from the shop and the storage, and hands the picked card to the map.
#pragma once

#include <string>
#include <utility>

#include "base/framework/MediatorBase.h"

namespace velmora {

class ItemUnitEvent;
class ItemsModel;
class PlayerModel;
class ShopModel;
class StuffPanel;
class WorldPart;

class StuffPanelMediator final : public MediatorBase {
 public:
  Inject<StuffPanel> view{this};
  Inject<ShopModel> shopModel{this};
  Inject<ItemsModel> itemsModel{this};
  Inject<PlayerModel> playerModel{this};
  Inject<WorldPart> worldPart{this};

  void onRegister() override;

 private:
  bool showsStorage() const;
  /// Nothing when the tab's list is shown already, unless forced.
  void showItemList(bool force = false);
  void onStorageChanged();
  void onCardPicked(const ItemUnitEvent& event);
  void onWorldPressed();
  void showHeld();

  std::pair<std::string, std::string> shownTab;
  int shownOfferRevision = -1;
};

}  // namespace velmora
