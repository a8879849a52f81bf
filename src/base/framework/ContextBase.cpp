/*
 * Creates the bus and the injector first, since the two maps take them as constructor arguments.
 */
#include "base/framework/ContextBase.h"

#include "base/framework/CommandMap.h"
#include "base/framework/InjectorAdapter.h"
#include "base/framework/MediatorMap.h"
#include "base/game/GameViewBase.h"
#include "base/message/MessageBus.h"

namespace velmora {

void ContextBase::setUpFramework(GameViewBase* view) {
  messageBus = make<MessageBus>();
  injector = make<InjectorAdapter>();
  mediatorMap = make<MediatorMap>(view, injector.get());
  commandMap = make<CommandMap>(injector.get(), messageBus.get());

  // The key is the field's declared class: the command map is found as ICommandMap, not as
  // CommandMap.
  injector->mapValue(messageBus);
  injector->mapValue(injector);
  injector->mapValue(commandMap);
  injector->mapValue(mediatorMap);
  injector->mapValue<IGameView>(view);
}

}  // namespace velmora
