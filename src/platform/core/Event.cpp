/*
 * Keeps listeners in order of priority and delivers events along the chain of eventParent(). A
 * dispatch first fixes that chain, then notifies capture listeners from the top down, the target's
 * own listeners, and, for a bubbling event, the ancestors from the bottom up. The event itself
 * carries the delivery state that notify() reads and writes, so a nested dispatch of the same
 * event has to save and restore it.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace velmora {

void EventDispatcher::addAnyListener(AnyEventType type, const Callback<Event&>& listener, ListenOptions options) {
  add({type, listener, options});
}

void EventDispatcher::add(Entry entry) {
  entries.eraseIf([](const Entry& other) { return !other.listener.alive(); });
  const bool known = entries.anyOf([&](const Entry& other) {
    // Priority is not compared: adding a listener again with another priority keeps the old place.
    return other.type == entry.type && other.options.capture == entry.options.capture &&
           other.listener == entry.listener;
  });
  if (known) return;
  const int priority = entry.options.priority;
  onListenerAdded(
      entries.insertBefore([&](const Entry& other) { return other.options.priority < priority; }, std::move(entry))
          .type);
}

void EventDispatcher::removeAnyListener(AnyEventType type, const AnyCallback& listener, ListenOptions options) {
  entries.eraseIf([&](const Entry& entry) {
    return entry.type == type && entry.options.capture == options.capture && entry.listener == listener;
  });
}

void EventDispatcher::removeListenersOf(const Object* receiver) {
  entries.eraseIf([&](const Entry& entry) { return entry.listener.receiver() == receiver; });
}

bool EventDispatcher::hasEventListener(AnyEventType type) const {
  return entries.anyOf([&](const Entry& entry) { return entry.type == type && entry.listener.alive(); });
}

// Ignores phase and bubbling, so it may say yes for an event that no listener then receives.
bool EventDispatcher::heardOnTheWay(AnyEventType type) const {
  for (const EventDispatcher* next = this; next != nullptr; next = next->eventParent()) {
    if (next->hasEventListener(type)) return true;
  }
  return false;
}

bool EventDispatcher::dispatchEvent(Event* event) {
  // The way is fixed before the first listener runs, whatever the listeners do to the tree.
  // Held by handle, as the stage at the top may be nobody's to share.
  std::vector<StrongHandle> ancestors;
  for (auto* next = eventParent(); next != nullptr; next = next->eventParent()) ancestors.push_back(StrongHandle(next));
  const auto dispatcher = [](const StrongHandle& ancestor) { return static_cast<EventDispatcher*>(ancestor.get()); };
  const StrongHandle keep(this);

  // A listener may pass on the event it was given; the delivery it came from goes on afterwards.
  const bool passedOn = event->_currentTarget != nullptr;
  // Saved for the outer delivery. A prevented default is left out, so it carries over to that
  // delivery.
  const auto outer =
      std::tuple(event->_target, event->_currentTarget, event->_phase, event->stopped, event->stoppedAtOnce);
  event->_target = this;
  event->stopped = event->stoppedAtOnce = false;

  for (auto next = ancestors.rbegin(); next != ancestors.rend(); ++next)
    dispatcher(*next)->notify(*event, Event::Phase::CAPTURE);
  notify(*event, Event::Phase::TARGET);
  if (event->bubbles()) {
    for (const auto& ancestor : ancestors) dispatcher(ancestor)->notify(*event, Event::Phase::BUBBLE);
  }

  // A null current target marks the event as not being delivered, which the next dispatch relies
  // on.
  event->_currentTarget = nullptr;
  if (passedOn) {
    std::tie(event->_target, event->_currentTarget, event->_phase, event->stopped, event->stoppedAtOnce) = outer;
  }
  return !event->defaultPrevented();
}

void EventDispatcher::notify(Event& event, Event::Phase phase) {
  // Checked once per object, so after stopPropagation() the current object's remaining listeners
  // still run.
  if (event.stopped) return;
  entries.deliver([&](const Entry& entry) {
    // Capture listeners are skipped at the target itself, since its phase is TARGET.
    if (entry.type != event.type() || entry.options.capture != (phase == Event::Phase::CAPTURE)) return true;
    event._currentTarget = this;
    event._phase = phase;
    entry.listener(event);
    return !event.stoppedAtOnce;
  });
}

}  // namespace velmora
