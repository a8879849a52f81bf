/*
 * Listeners are kept in a list without duplicates, and callListeners runs through it with the
 * signal itself as the argument. Listeners may add, remove or dispatch during a delivery, so the
 * registration is looked up again before a call.
 */
#include "base/signals/Signal.h"

#include <algorithm>

#include "base/common/IllegalOperationError.h"

namespace velmora {

std::size_t SignalBase::numListeners() const {
  return listeners.countIf([](const Entry& entry) { return entry.listener.alive(); });
}

void SignalBase::addAnyListener(const Callback<SignalBase&>& listener) { registerListener({listener}); }

void SignalBase::registerListener(Entry entry) {
  if (const Entry* known = find(entry.listener)) {
    // A repeated listener is accepted if its once flag matches, and keeps its place.
    requireSameRegistration(known->once, entry.once);
    return;
  }
  // Dead listeners are swept out here, which is why numListeners has to skip them.
  listeners.eraseIf([](const Entry& other) { return !other.listener.alive(); });
  listeners.append(std::move(entry));
}

void SignalBase::removeAnyListener(const AnyCallback& listener) {
  listeners.eraseIf([&](const Entry& entry) { return entry.listener == listener; });
}

void SignalBase::callListeners() {
  listeners.deliver([this](const Entry& entry) {
    // A listener removed and added again during the delivery has a new entry, whose once flag then
    // decides.
    const Entry* current = listeners.holds(entry) ? &entry : find(entry.listener);
    // The entry outlives its removal, since the delivery holds the list that it began with.
    if (current != nullptr && current->once) removeAnyListener(entry.listener);
    entry.listener(*this);
    return true;
  });
}

const SignalBase::Entry* SignalBase::find(const AnyCallback& listener) const {
  return listeners.find([&](const Entry& entry) { return entry.listener == listener; });
}

}  // namespace velmora
