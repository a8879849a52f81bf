// Listeners, delays and clean-ups that end together. Whatever was subscribed here is never called after `clear`, not
// even by a dispatch that is already under way.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/message/MessageBus.h"
#include "base/signals/Signal.h"
#include "platform/core/Event.h"
#include "platform/core/Timer.h"

namespace velmora {

// Pairs every subscription with a clean-up that undoes it, and wraps every listener so that it
// falls silent once clear() has run. The clean-ups hold their source weakly, so a source may go
// away first. The wrapping is needed besides the removal because a dispatch under way or a pending
// delay may still call the listener. It works by comparing a generation number taken at
// subscription with the current one.
class Subscriptions final : public Object {
 public:
  template <std::derived_from<SignalBase> S>
  void on(S& signal, const typename S::Listener& listener) {
    atEnd([source = Weak<SignalBase>(&signal), added = signal.add(guarded(listener))] {
      if (source) source->removeAnyListener(added);
    });
  }

  template <class E>
  void on(EventDispatcher* dispatcher, EventType<E> type, const EventDispatcher::Listener<E>& listener,
          ListenOptions options = {}) {
    // The wrapped listener is kept in a variable because the removal must name the same one that
    // was added.
    const auto added = guarded(listener);
    dispatcher->addEventListener(type, added, options);
    atEnd([source = Weak<EventDispatcher>(dispatcher), type, added, options] {
      if (source) source->removeEventListener(type, added, options);
    });
  }

  template <class Payload>
  void on(MessageBus* bus, const MessageType<Payload>& type, const MessageListener<Payload>& listener) {
    // The message type is captured by reference, so it must outlive the subscription, as a static
    // constant does.
    atEnd([source = Weak<MessageBus>(bus), &type, added = bus->addListener(type, guarded(listener))] {
      if (source) source->removeListener(type, added);
    });
  }

  // Registers no clean-up: after clear() the delay still runs out, but the guard drops the action.
  void after(std::chrono::milliseconds delay, const Callback<>& action) { callAfter(delay, guarded(action)); }

  /// Clean-ups run latest first.
  void atEnd(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

  /// Afterwards it can be used again.
  void clear() {
    // Raised before the clean-ups run, so a listener that one of them sets off is already silent.
    ++generation;
    // Taken out first, so a clean-up that subscribes anew adds to the fresh list and not to the
    // one being walked.
    const auto due = std::exchange(cleanUps, {});
    for (auto cleanUp = due.rbegin(); cleanUp != due.rend(); ++cleanUp) (*cleanUp)();
  }

 private:
  template <class... Args>
  Callback<Args...> guarded(const Callback<Args...>& listener) {
    // A listener added in generation 0 stops at the first clear(), which makes it 1; one added
    // afterwards is born with 1 and gets through.
    return {this, [this, listener, born = generation](Args... args) {
              if (generation == born) listener(args...);
            }};
  }

  std::vector<std::function<void()>> cleanUps;
  int generation = 0;
};

}  // namespace velmora
