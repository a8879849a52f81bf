// Into and out of design mode, which lasts for as long as the stuff panel is open.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class InfoPart;
class MessageBus;
class StuffPanelEvent;
class WorldPart;

class StartDesignHomeCommand final : public ICommand {
 public:
  Inject<InfoPart> infoPart{this};
  Inject<WorldPart> worldPart{this};

  void execute() override;
};

/// Opens the panel on the tab of the event's item.
class OpenStuffPanelCommand final : public ICommand {
 public:
  Inject<StuffPanelEvent> triggerEvent{this};
  Inject<InfoPart> infoPart{this};

  void execute() override;
};

class CloseStuffPanelCommand final : public ICommand {
 public:
  Inject<InfoPart> infoPart{this};
  Inject<WorldPart> worldPart{this};
  Inject<MessageBus> messageBus{this};

  void execute() override;
};

}  // namespace velmora
