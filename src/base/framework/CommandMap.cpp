/*
 * Each mapping puts a listener on a message type or signal and stores a function that takes it off
 * again, under the pair of source address and command class. When the source fires, the listener
 * builds the command, has the injector fill it and executes it.
 */
#include "base/framework/CommandMap.h"

#include "base/message/MessageBus.h"

namespace velmora {

CommandMap::CommandMap(IInjector* injector, MessageBus* messageBus) : _injector(injector), messageBus(messageBus) {}

void CommandMap::mapMessage(const AnyMessageType& type, CommandClass command, bool oneShot) {
  // A repeated pair keeps its first mapping, including that mapping's oneShot.
  if (isMapped(&type, command.key)) return;
  const Callback<const Instance&> trigger{
      this, [=, this, source = &type](const Instance& payload) { executeCommand(source, command, payload, oneShot); }};
  messageBus->addAnyListener(type, trigger);
  // Removal needs the same callback that was added, so a copy is kept. The type is held by address
  // and must outlive the mapping.
  detachers[{&type, command.key}] = [this, &type, trigger] { messageBus->removeAnyListener(type, trigger); };
}

void CommandMap::mapSignalInstance(SignalBase& signal, const Instance& payload, CommandClass command, bool oneShot) {
  if (isMapped(&signal, command.key)) return;
  const Callback<SignalBase&> trigger{
      this, [=, this](SignalBase& source) { executeCommand(&source, command, payload, oneShot); }};
  signal.addAnyListener(trigger);
  detachers[{&signal, command.key}] = [&signal, trigger] { signal.removeAnyListener(trigger); };
}

bool CommandMap::isMapped(const void* source, std::type_index command) const {
  return detachers.contains({source, command});
}

void CommandMap::unmapTrigger(const void* source, std::type_index command) {
  if (const auto mapping = detachers.extract({source, command})) mapping.mapped()();
}

void CommandMap::executeCommand(const void* source, CommandClass command, const Instance& payload, bool oneShot) {
  const Ref<ICommand> instance = command.create();
  const HeldInstance offered[] = {{payload, HeldInstance::Hold::KEEP}};
  _injector->fill(*instance, offered);
  instance->execute();
  // If the command has already unmapped itself while executing, this finds no entry and does
  // nothing.
  if (oneShot) unmapTrigger(source, command.key);
}

}  // namespace velmora
