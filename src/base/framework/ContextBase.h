// Assembles the framework over the game view, for a subclass that then maps services, models, commands and mediators.
#pragma once

#include "platform/core/Object.h"

namespace velmora {

class GameViewBase;
class ICommandMap;
class IInjector;
class IMediatorMap;
class MessageBus;

class ContextBase : public Object {
 protected:
  /// Afterwards the four fields below, and the view as IGameView, can be injected.
  void setUpFramework(GameViewBase* view);

  Ref<IInjector> injector;
  Ref<ICommandMap> commandMap;
  Ref<IMediatorMap> mediatorMap;
  Ref<MessageBus> messageBus;
};

}  // namespace velmora
