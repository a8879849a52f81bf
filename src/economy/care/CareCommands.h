// What the player sees and gets of the care in their own house.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class CareItemModel;
class CareItemSignal;
class ItemCareEvent;
class MessageBus;
class NoticeTipManager;
class PlayerModel;
class WorldPart;

/// An item has come to need care. A broken one does not count in the home value until it is fixed.
class AddCareItemCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<CareItemSignal> mark{this};
  Inject<WorldPart> worldPart{this};
  Inject<PlayerModel> player{this};
  Inject<MessageBus> messageBus{this};
};

/// The player has cared for an item.
class CareItemCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<ItemCareEvent> event{this};
  Inject<CareItemModel> careModel{this};
  Inject<PlayerModel> player{this};
  Inject<NoticeTipManager> tips{this};
};

}  // namespace velmora
