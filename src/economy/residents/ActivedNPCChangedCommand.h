// Lets the resident that the player has chosen for a room walk in it.
#pragma once

#include "base/framework/ICommand.h"
#include "base/signals/ValueChangedSignal.h"

namespace velmora {

class WorldPart;

class ActivedNPCChangedCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<ValueChangedSignal<>> changedRoom{this};
  Inject<WorldPart> worldPart{this};
};

}  // namespace velmora
