// Opens the parts popup, and carries out what the player does in it.
#pragma once

#include <span>

#include "base/framework/ICommand.h"
#include "base/framework/MediatorBase.h"

namespace velmora {

class ItemPart;
class ItemPartsEvent;
class ItemPartsPopup;
class LogManager;
class MapItemEvent;
class PartsModel;
class PlayerModel;

class ClickBuildItemCommand final : public ICommand {
 public:
  Inject<MapItemEvent> triggerEvent{this};
  Inject<PartsModel> partsModel{this};

  void execute() override;
};

class ItemPartsPopupMediator final : public MediatorBase {
 public:
  Inject<ItemPartsPopup> view{this};
  Inject<PartsModel> partsModel{this};
  Inject<PlayerModel> playerModel{this};
  Inject<LogManager> logManager{this};

  // Listens on the view alone, which the events of the cards reach by bubbling.
  void onRegister() override;

 private:
  void request(const ItemPartsEvent& event);
  void buySingle(const ItemPartsEvent& event);
  void buyAll();
  // The cost is taken as given, so it must be the sum for just these cards.
  void buy(std::span<const Ref<ItemPart>> cards, int cost);
  // Parts are used up only if the item still waits on the map to be built; the popup closes either
  // way.
  void build();
};

}  // namespace velmora
