// Ties commands to their triggers.
//
//   commandMap->map<GoHomeCommand>(CommonMessage::GO_HOME);
//   commandMap->mapSignal<PlayerLevelUpCommand>(player->levelChanged);
#pragma once

#include "base/framework/ICommand.h"
#include "base/framework/IInjector.h"
#include "base/message/MessageType.h"
#include "base/signals/Signal.h"

namespace velmora {

/// Mapping a pair a second time changes nothing. A one-shot mapping ends when its command's `execute` has returned.
class ICommandMap : public Object {
 public:
  template <class Command>
  void map(const AnyMessageType& type, bool oneShot = false) {
    mapMessage(type, commandClass<Command>(), oneShot);
  }
  template <class Command>
  bool hasCommand(const AnyMessageType& type) const {
    return isMapped(&type, classKey<Command>());
  }
  template <class Command>
  void unmap(const AnyMessageType& type) {
    unmapTrigger(&type, classKey<Command>());
  }

  /// The command receives the signal itself as its payload.
  template <class Command, std::derived_from<SignalBase> S>
  void mapSignal(S& signal, bool oneShot = false) {
    mapSignalInstance(signal, Instance::of<S>(&signal), commandClass<Command>(), oneShot);
  }
  template <class Command>
  bool hasSignalCommand(const SignalBase& signal) const {
    return isMapped(&signal, classKey<Command>());
  }
  template <class Command>
  void unmapSignal(const SignalBase& signal) {
    unmapTrigger(&signal, classKey<Command>());
  }

  /// Uses the one signal of that class, which is made and mapped for injection at first use.
  template <class Command, std::derived_from<SignalBase> S>
  S& mapSignalClass(bool oneShot = false) {
    S& signal = signalOfClass<S>();
    mapSignal<Command>(signal, oneShot);
    return signal;
  }
  template <class Command, std::derived_from<SignalBase> S>
  void unmapSignalClass() {
    unmapSignal<Command>(signalOfClass<S>());
  }

 protected:
  struct CommandClass {
    std::type_index key;
    Ref<ICommand> (*create)();
  };

 private:
  template <class Command>
  static CommandClass commandClass() {
    static_assert(std::derived_from<Command, ICommand> && !std::is_abstract_v<Command>,
                  "Command Class does not implement an execute() method");
    return {classKey<Command>(), []() -> Ref<ICommand> { return make<Command>(); }};
  }

  template <class S>
  S& signalOfClass() {
    if (!injector().hasMapping<S>()) injector().mapSingleton<S>();
    return *injector().getInstance<S>();
  }

  virtual IInjector& injector() const = 0;
  virtual void mapMessage(const AnyMessageType& type, CommandClass command, bool oneShot) = 0;
  virtual void mapSignalInstance(SignalBase& signal, const Instance& payload, CommandClass command, bool oneShot) = 0;
  /// A source is the address of a message type or of a signal.
  virtual bool isMapped(const void* source, std::type_index command) const = 0;
  virtual void unmapTrigger(const void* source, std::type_index command) = 0;
};

}  // namespace velmora
