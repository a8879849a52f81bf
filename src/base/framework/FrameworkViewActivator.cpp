#include "base/framework/FrameworkViewActivator.h"

#include "platform/display/DisplayObject.h"

namespace velmora {
namespace {

/// The view's own listeners run first, so that its mediator meets a view that is ready.
constexpr ListenOptions AFTER_THE_VIEW{.priority = -1};

}  // namespace

FrameworkViewEvent::FrameworkViewEvent(EventType<FrameworkViewEvent> type, DisplayObject* view)
    : Event(type, Bubbles::YES), _view(view) {}

DisplayObject* FrameworkViewEvent::view() const { return _view.get(); }

FrameworkViewActivator::FrameworkViewActivator(DisplayObject* view, bool oneShot) : view(view), oneShot(oneShot) {
  if (view->stage() != nullptr) {
    announceArrival();
  } else {
    waitForArrival();
  }
}

void FrameworkViewActivator::waitForArrival() {
  view->addEventListener(Event::ADDED_TO_STAGE, {this, &FrameworkViewActivator::announceArrival}, AFTER_THE_VIEW);
}

void FrameworkViewActivator::announceArrival() {
  // One of the view's own listeners may have taken it off again.
  if (view->stage() == nullptr) return;
  view->removeEventListener(Event::ADDED_TO_STAGE, {this, &FrameworkViewActivator::announceArrival});
  // Listening comes first, since a mediator may close its view while it registers.
  view->addEventListener(Event::REMOVED_FROM_STAGE, {this, &FrameworkViewActivator::announceDeparture});
  view->emit(FrameworkViewEvent::VIEW_ADDED, view.get());
}

void FrameworkViewActivator::announceDeparture() {
  view->removeEventListener(Event::REMOVED_FROM_STAGE, {this, &FrameworkViewActivator::announceDeparture});
  view->emit(FrameworkViewEvent::VIEW_REMOVED, view.get());
  if (!oneShot) waitForArrival();
}

}  // namespace velmora
