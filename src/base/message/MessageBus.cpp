/*
 * Delivers messages to the listeners kept for each type, and turns signals and events into
 * messages. A direct dispatch goes straight to send. For a bound source, the bus puts a handler of
 * its own on that source; when it fires, it finds the binding, wraps the signal or event and sends
 * it under each bound type. Lists and bindings can change while listeners run, so the order of
 * steps matters here.
 */
#include "base/message/MessageBus.h"

#include <algorithm>

#include "base/common/IllegalOperationError.h"

namespace velmora {

void MessageBus::addAnyListener(const AnyMessageType& type, const Callback<const Instance&>& listener) {
  // The adapter drops the type, since such a listener takes the payload alone.
  registerListener(type, {listener.offering<const Instance&, const AnyMessageType&>(
                             [](const Instance& payload, const AnyMessageType&) { return std::tie(payload); })});
}

void MessageBus::registerListener(const AnyMessageType& type, Entry entry) {
  auto& list = listenersByType[&type];
  // Listeners that are no longer alive are cleared out here, whenever one is registered for the
  // type.
  list.eraseIf([](const Entry& other) { return !other.listener.alive(); });
  if (const Entry* known = list.find([&](const Entry& other) { return other.listener == entry.listener; })) {
    requireSameRegistration(known->once, entry.once);
  } else {
    list.append(std::move(entry));
  }
}

void MessageBus::removeAnyListener(const AnyMessageType& type, const AnyCallback& listener) {
  listenersByType[&type].eraseIf([&](const Entry& entry) { return entry.listener == listener; });
}

void MessageBus::send(const AnyMessageType& type, const Instance& payload) {
  // A reference into the map stays valid while listeners register for other types.
  auto& list = listenersByType[&type];
  list.deliver([&](const Entry& entry) {
    entry.listener(payload, type);
    // Looks at the list as it is after the call, so a listener that removed itself meanwhile
    // leaves nothing to erase.
    list.eraseIf([&](const Entry& current) { return current.once && current.listener == entry.listener; });
    return true;
  });
}

// The handlers stay with a source that is unbound: they then find no binding, and adding them again changes nothing.
void MessageBus::bindSource(SignalBase& signal, Wrapper wrapper, const AnyMessageType& type) {
  bind({.source = &signal, .wrap = wrapper}, type);
  signal.addAnyListener({this, &MessageBus::signalHandler});
}

void MessageBus::bindSource(EventDispatcher* dispatcher, AnyEventType eventType, Wrapper wrapper,
                            const AnyMessageType& type) {
  bind({.source = dispatcher, .eventType = eventType, .wrap = wrapper}, type);
  dispatcher->addAnyListener(eventType, {this, &MessageBus::eventHandler});
}

void MessageBus::unbindSignal(SignalBase& signal, const AnyMessageType& type) { unbind(&signal, std::nullopt, type); }

void MessageBus::unbindEvent(EventDispatcher* dispatcher, AnyEventType eventType, const AnyMessageType& type) {
  unbind(dispatcher, eventType, type);
}

MessageBus::Binding* MessageBus::findBinding(const Object* source, std::optional<AnyEventType> eventType) {
  const auto found = std::ranges::find_if(
      bindings, [&](const Binding& binding) { return binding.source == source && binding.eventType == eventType; });
  return found == bindings.end() ? nullptr : &*found;
}

void MessageBus::bind(Binding source, const AnyMessageType& type) {
  // unbind only empties the types; the spent binding goes here, as does one whose source is gone.
  // Erasing shifts the vector, so the lookup must follow.
  std::erase_if(bindings, [](const Binding& binding) { return !binding.source || binding.types.empty(); });
  Binding* binding = findBinding(source.source.get(), source.eventType);
  // A source that is already bound keeps its wrapper and only gains the type.
  if (binding == nullptr) binding = &bindings.emplace_back(std::move(source));
  if (!binding->types.anyOf([&](const AnyMessageType* known) { return known == &type; })) binding->types.append(&type);
}

void MessageBus::unbind(const Object* source, std::optional<AnyEventType> eventType, const AnyMessageType& type) {
  if (Binding* binding = findBinding(source, eventType)) {
    binding->types.eraseIf([&](const AnyMessageType* known) { return known == &type; });
  }
}

void MessageBus::signalHandler(SignalBase& signal) { forward(findBinding(&signal, std::nullopt), signal); }

// currentTarget is the dispatcher the handler sits on, also for an event that came up from a
// child.
void MessageBus::eventHandler(Event& event) { forward(findBinding(event.currentTarget(), event.type()), event); }

void MessageBus::forward(const Binding* binding, Object& payload) {
  if (binding == nullptr) return;
  // Wrapped once, before the walk, because a listener may call bind and leave the pointer
  // dangling.
  const Instance wrapped = binding->wrap(payload);
  // The walk holds the types on its own, since a listener may unbind them or move the binding.
  binding->types.deliver([&](const AnyMessageType* type) {
    send(*type, wrapped);
    return true;
  });
}

}  // namespace velmora
