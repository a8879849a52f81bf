#include "base/signals/Signal.h"

#include <algorithm>

#include "base/common/IllegalOperationError.h"

namespace velmora {

std::size_t SignalBase::numListeners() const {
  if (!listeners) return 0;
  return static_cast<std::size_t>(
      std::ranges::count_if(*listeners, [](const Entry& entry) { return entry.listener.alive(); }));
}

void SignalBase::addAnyListener(const Callback<SignalBase&>& listener) {
  registerListener({listener, [](const AnyCallback& any, SignalBase& signal) { any.invoke<SignalBase&>(signal); }});
}

void SignalBase::registerListener(const Entry& entry) {
  if (const Entry* known = find(entry.listener)) {
    requireSameRegistration(known->once, entry.once);
    return;
  }
  auto& list = editableListeners();
  std::erase_if(list, [](const Entry& other) { return !other.listener.alive(); });
  list.push_back(entry);
}

void SignalBase::removeAnyListener(const AnyCallback& listener) {
  if (find(listener) == nullptr) return;
  std::erase_if(editableListeners(), [&](const Entry& entry) { return entry.listener == listener; });
}

void SignalBase::callListeners() {
  if (!listeners) return;
  const auto snapshot = listeners;
  for (const Entry& entry : *snapshot) {
    const Entry* current = snapshot == listeners ? &entry : find(entry.listener);
    if (current != nullptr && current->once) removeAnyListener(entry.listener);
    entry.deliver(entry.listener, *this);
  }
}

const SignalBase::Entry* SignalBase::find(const AnyCallback& listener) const {
  if (!listeners) return nullptr;
  const auto found = std::ranges::find(*listeners, listener, &Entry::listener);
  return found == listeners->end() ? nullptr : &*found;
}

std::vector<SignalBase::Entry>& SignalBase::editableListeners() {
  if (listeners.use_count() != 1) {
    listeners = std::make_shared<std::vector<Entry>>(listeners ? *listeners : std::vector<Entry>());
  }
  return *listeners;
}

}  // namespace velmora
