// The base of every mediator: it wires one view to the models and the bus while the view is on the stage. Whatever it
// subscribes to through the operations here is undone when it is removed.
//
//   class JobsAreaMediator final : public MediatorBase {
//     Inject<JobsArea> view{this};
//     Inject<JobsModel> jobs{this};
//     void onRegister() override { addSignalListener(jobs->completed, {view.get(), &JobsArea::jobComplete}); }
#pragma once

#include <functional>
#include <vector>

#include "base/framework/IMediator.h"
#include "base/message/MessageBus.h"

namespace velmora {

// The subscribing operations record the undo entry first and subscribe second, so no subscription
// is left without one. Unsubscribing by hand does not take the entry out, so it still runs at
// removal.
class MediatorBase : public IMediator {
 public:
  // Filled after construction, so the operations that use the bus work from onRegister onwards but
  // not in a constructor.
  Inject<MessageBus> messageBus{this};

  // MediatorMap calls this after it has filled the fields and set the view component, so
  // onRegister may use both.
  void preRegister() override { onRegister(); }
  void onRegister() override {}
  void preRemove() override;
  void onRemove() override {}
  Object* getViewComponent() const override { return viewComponent.get(); }
  void setViewComponent(Object* view) override { viewComponent = view; }

 protected:
  template <class Payload, class... Data>
  void dispatchMessage(const MessageType<Payload>& type, Data&&... payload) {
    messageBus->dispatch(type, std::forward<Data>(payload)...);
  }

  // The undo entry holds a reference to the message type, not a copy, so the type has to outlive
  // the mediator's registration. The listener is copied.
  template <class Payload>
  MessageListener<Payload> addMessageListener(const MessageType<Payload>& type,
                                              const MessageListener<Payload>& listener) {
    undoLater(type, listener);
    return messageBus->addListener(type, listener);
  }
  // The undo entry is not dropped once the single call has happened; it runs at removal all the
  // same.
  template <class Payload>
  MessageListener<Payload> addMessageListenerOnce(const MessageType<Payload>& type,
                                                  const MessageListener<Payload>& listener) {
    undoLater(type, listener);
    return messageBus->addListenerOnce(type, listener);
  }
  template <class Payload>
  MessageListener<Payload> removeMessageListener(const MessageType<Payload>& type,
                                                 const MessageListener<Payload>& listener) {
    return messageBus->removeListener(type, listener);
  }

  // S is deduced from the signal alone, so the listener can be written as a braced pair of object
  // and method.
  template <class S>
  void addSignalListener(S& signal, const typename S::Listener& listener) {
    undoLater(signal, listener);
    signal.add(listener);
  }
  template <class S>
  void addSignalListenerOnce(S& signal, const typename S::Listener& listener) {
    undoLater(signal, listener);
    signal.addOnce(listener);
  }

  template <class E>
  void addEventListener(EventDispatcher* dispatcher, EventType<E> type, const EventDispatcher::Listener<E>& listener,
                        ListenOptions options = {}) {
    // Also turns away a null dispatcher before the next line uses it. The options are stored
    // because the removal passes them again.
    undoLater(dispatcher, type, listener, options);
    dispatcher->addEventListener(type, listener, options);
  }

  template <class E, class Payload>
  void bindEventToMessage(EventDispatcher* dispatcher, EventType<E> eventType, const MessageType<Payload>& type) {
    // At removal this goes through unbindEventToMessage, unless the dispatcher has died by then.
    unbindLater(dispatcher, eventType, type);
    messageBus->bindEvent(dispatcher, eventType, type);
  }
  void unbindEventToMessage(EventDispatcher* dispatcher, AnyEventType eventType, const AnyMessageType& type);

  template <class S, class Payload>
  void bindSignalToMessage(S& signal, const MessageType<Payload>& type) {
    unbindLater(signal, type);
    messageBus->bindSignal(signal, type);
  }
  void unbindSignalToMessage(SignalBase& signal, const AnyMessageType& type);

  /// Runs at removal, in the order of the subscriptions and before `onRemove`.
  void addCleanFuncion(std::function<void()> cleanUp);

 private:
  // These take the untyped bases, so one compiled body serves every payload, signal and event type
  // used by the templates above.
  void undoLater(const AnyMessageType& type, const AnyCallback& listener);
  void undoLater(SignalBase& signal, const AnyCallback& listener);
  void undoLater(EventDispatcher* dispatcher, AnyEventType type, const AnyCallback& listener, ListenOptions options);
  void unbindLater(EventDispatcher* dispatcher, AnyEventType eventType, const AnyMessageType& type);
  void unbindLater(SignalBase& signal, const AnyMessageType& type);

  // Does not keep the view alive by itself, though an injected view field does when the mapping
  // has autoRemove.
  Weak<Object> viewComponent;
  // Left empty by preRemove, so a mediator that is registered again starts without old entries.
  std::vector<std::function<void()>> cleanFunctionList;
};

}  // namespace velmora
