// The table of triggers behind ICommandMap.
#pragma once

#include <functional>
#include <map>

#include "base/framework/ICommandMap.h"

namespace velmora {

class MessageBus;

// Both kinds of source share one table, which works because a source is identified by its address
// alone.
class CommandMap final : public ICommandMap {
 public:
  CommandMap(IInjector* injector, MessageBus* messageBus);

 private:
  using Pair = std::pair<const void*, std::type_index>;

  IInjector& injector() const override { return *_injector; }
  void mapMessage(const AnyMessageType& type, CommandClass command, bool oneShot) override;
  void mapSignalInstance(SignalBase& signal, const Instance& payload, CommandClass command, bool oneShot) override;
  bool isMapped(const void* source, std::type_index command) const override;
  void unmapTrigger(const void* source, std::type_index command) override;

  // The source and the command's key are passed along so that a one-shot mapping can find its own
  // entry afterwards.
  void executeCommand(const void* source, CommandClass command, const Instance& payload, bool oneShot);

  // Weak, because the injector has this map as a mapped value and keeps it alive; a strong
  // reference back would form a cycle.
  Weak<IInjector> _injector;
  Weak<MessageBus> messageBus;
  /// For each mapping, what takes its listener off the source.
  std::map<Pair, std::function<void()>> detachers;
};

}  // namespace velmora
