/*
 * Undoes what a mediator subscribed to. Every undoLater and unbindLater stores a function, and
 * preRemove runs them in order before it calls onRemove.
 */
#include "base/framework/MediatorBase.h"

namespace velmora {

void MediatorBase::preRemove() {
  // The list is emptied before the first function runs, so one added meanwhile does not grow the
  // list being walked.
  for (const auto& cleanUp : std::exchange(cleanFunctionList, {})) cleanUp();
  onRemove();
}

void MediatorBase::unbindEventToMessage(EventDispatcher* dispatcher, AnyEventType eventType,
                                        const AnyMessageType& type) {
  messageBus->unbindEvent(dispatcher, eventType, type);
}

void MediatorBase::unbindSignalToMessage(SignalBase& signal, const AnyMessageType& type) {
  messageBus->unbindSignal(signal, type);
}

void MediatorBase::addCleanFuncion(std::function<void()> cleanUp) { cleanFunctionList.push_back(std::move(cleanUp)); }

void MediatorBase::undoLater(const AnyMessageType& type, const AnyCallback& listener) {
  addCleanFuncion([this, &type, listener] { messageBus->removeAnyListener(type, listener); });
}

void MediatorBase::undoLater(SignalBase& signal, const AnyCallback& listener) {
  // Held weakly, because the signal may die before the mediator is removed, and then the entry
  // does nothing.
  addCleanFuncion([source = Weak<SignalBase>(&signal), listener] {
    if (source) source->removeAnyListener(listener);
  });
}

void MediatorBase::undoLater(EventDispatcher* dispatcher, AnyEventType type, const AnyCallback& listener,
                             ListenOptions options) {
  // Checked now, because a null handle would later look like a dispatcher that has died, and the
  // entry would be skipped without a word.
  if (dispatcher == nullptr) throwEmptyReference();
  addCleanFuncion([source = Weak<EventDispatcher>(dispatcher), type, listener, options] {
    if (source) source->removeAnyListener(type, listener, options);
  });
}

void MediatorBase::unbindLater(EventDispatcher* dispatcher, AnyEventType eventType, const AnyMessageType& type) {
  if (dispatcher == nullptr) throwEmptyReference();
  addCleanFuncion([this, source = Weak<EventDispatcher>(dispatcher), eventType, &type] {
    if (source) unbindEventToMessage(source.get(), eventType, type);
  });
}

void MediatorBase::unbindLater(SignalBase& signal, const AnyMessageType& type) {
  addCleanFuncion([this, source = Weak<SignalBase>(&signal), &type] {
    if (source) unbindSignalToMessage(*source, type);
  });
}

}  // namespace velmora
