// While a small thing is being placed, dims the furniture that it cannot stand on.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class CheckPlaceAreaEvent;
class ItemsModel;

class CheckPlaceAreaCommand final : public ICommand {
 public:
  Inject<CheckPlaceAreaEvent> triggerEvent{this};
  Inject<ItemsModel> itemsModel{this};

  void execute() override;
};

}  // namespace velmora
