// The hub through which views, commands and monitors talk without knowing each other.
//
//   messageBus->dispatch(CommonMessage::VISIT_FRIEND, make<FriendEvent>(FriendEvent::VISIT, uid));
//   messageBus->addListener(CommonMessage::FRIEND_CARE_ITEM, {this, &Monitor::onCare});   // onCare(ItemCareEvent&)
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/common/Instance.h"
#include "base/message/MessageType.h"
#include "base/signals/Signal.h"
#include "platform/core/Event.h"
#include "platform/core/ListenerList.h"

namespace velmora {

/// What a listener is offered. It takes it as a reference, or as a pointer when the message may come without one.
template <class Payload>
class MessageData {
 public:
  explicit MessageData(const Instance& payload) {
    if constexpr (std::derived_from<Payload, Object>) {
      value = static_cast<Payload*>(payload.object);
    } else {
      value = static_cast<Payload*>(payload.pointer);
    }
  }

  operator Payload*() const { return value; }
  operator Payload&() const {
    if (value == nullptr) throwEmptyReference();
    return *value;
  }

 private:
  Payload* value;
};

/// A type without payload class may still carry the event or signal that was bound to it.
template <>
class MessageData<void> : public MessageData<Object> {
 public:
  using MessageData<Object>::MessageData;
};

/// A listener takes nothing, the payload, or the payload and the type.
template <class Payload>
using MessageListener = std::type_identity_t<Callback<MessageData<Payload>, const AnyMessageType&>>;

/// A dispatch calls the listeners that its type had when it began; a once-listener is dropped after its call.
class MessageBus final : public Object {
 public:
  template <class Payload>
  MessageListener<Payload> addListener(const MessageType<Payload>& type, const MessageListener<Payload>& listener) {
    registerListener(type, {forBus<Payload>(listener), false});
    return listener;
  }
  template <class Payload>
  MessageListener<Payload> addListenerOnce(const MessageType<Payload>& type, const MessageListener<Payload>& listener) {
    registerListener(type, {forBus<Payload>(listener), true});
    return listener;
  }
  template <class Payload>
  MessageListener<Payload> removeListener(const MessageType<Payload>& type, const MessageListener<Payload>& listener) {
    removeAnyListener(type, listener);
    return listener;
  }
  /// The same for code that serves types of every payload class.
  void addAnyListener(const AnyMessageType& type, const Callback<const Instance&>& listener);
  void removeAnyListener(const AnyMessageType& type, const AnyCallback& listener);

  void dispatch(const AnyMessageType& type) { send(type, {}); }
  template <std::derived_from<Object> Payload>
  void dispatch(const MessageType<Payload>& type, std::type_identity_t<Payload>* payload) {
    send(type, Instance::of<Payload>(payload));
  }
  template <std::derived_from<Object> Payload>
  void dispatch(const MessageType<Payload>& type, const Ref<std::type_identity_t<Payload>>& payload) {
    dispatch(type, payload.get());
  }
  template <std::copyable Value>
  void dispatch(const MessageType<Value>& type, std::type_identity_t<Value> value) {
    send(type, Instance::of<Value>(&value));
  }

  /// Forwards every dispatch of the signal as a message whose payload is the signal.
  template <std::derived_from<SignalBase> S, class Payload>
  void bindSignal(S& signal, const MessageType<Payload>& type) {
    static_assert(FITS<S, Payload>, "This MessageType need another class of signal");
    bindSource(signal, &wrap<S>, type);
  }
  void unbindSignal(SignalBase& signal, const AnyMessageType& type);

  /// Forwards every such event that reaches the dispatcher, also from its children, as a message.
  template <class E, class Payload>
  void bindEvent(EventDispatcher* dispatcher, EventType<E> eventType, const MessageType<Payload>& type) {
    static_assert(FITS<E, Payload>, "This MessageType need another class of event");
    bindSource(dispatcher, eventType, &wrap<E>, type);
  }
  void unbindEvent(EventDispatcher* dispatcher, AnyEventType eventType, const AnyMessageType& type);

 private:
  using Wrapper = Instance (*)(Object&);

  using Delivery = Callback<const Instance&, const AnyMessageType&>;

  struct Entry {
    Delivery listener;
    bool once = false;
  };

  /// One signal, or one event type of one dispatcher, and the messages it sends.
  struct Binding {
    Weak<Object> source;
    std::optional<AnyEventType> eventType;
    Wrapper wrap;
    ListenerList<const AnyMessageType*> types;
  };

  template <class Source, class Payload>
  static constexpr bool FITS = std::is_void_v<Payload> || std::derived_from<Source, Payload>;

  // A type of Payload carries only payloads of that class.
  template <class Payload>
  static Delivery forBus(const MessageListener<Payload>& listener) {
    return listener.template offering<const Instance&, const AnyMessageType&>(
        [](const Instance& payload, const AnyMessageType& type) {
          return std::tuple<MessageData<Payload>, const AnyMessageType&>(MessageData<Payload>(payload), type);
        });
  }

  template <class T>
  static Instance wrap(Object& payload) {
    return Instance::of<T>(static_cast<T*>(&payload));
  }

  void registerListener(const AnyMessageType& type, Entry entry);
  void send(const AnyMessageType& type, const Instance& payload);

  void bindSource(SignalBase& signal, Wrapper wrapper, const AnyMessageType& type);
  void bindSource(EventDispatcher* dispatcher, AnyEventType eventType, Wrapper wrapper, const AnyMessageType& type);
  Binding* findBinding(const Object* source, std::optional<AnyEventType> eventType);
  void bind(Binding source, const AnyMessageType& type);
  void unbind(const Object* source, std::optional<AnyEventType> eventType, const AnyMessageType& type);
  void signalHandler(SignalBase& signal);
  void eventHandler(Event& event);
  void forward(const Binding* binding, Object& payload);

  std::map<const AnyMessageType*, ListenerList<Entry>> listenersByType;
  std::vector<Binding> bindings;
};

}  // namespace velmora
