// Tells the mediator map when a view reaches and leaves the stage. A mediated view has one as a field:
//
//   FrameworkViewActivator activator{this};
#pragma once

#include "platform/core/Event.h"

namespace velmora {

class DisplayObject;

class FrameworkViewEvent final : public Event {
 public:
  static constexpr EventType<FrameworkViewEvent> VIEW_ADDED{"viewAdded"};
  static constexpr EventType<FrameworkViewEvent> VIEW_REMOVED{"viewRemoved"};

  FrameworkViewEvent(EventType<FrameworkViewEvent> type, DisplayObject* view);

  DisplayObject* view() const;

 private:
  Weak<DisplayObject> _view;
};

class FrameworkViewActivator final : public Object {
 public:
  /// With `oneShot`, only the first arrival and departure are announced.
  explicit FrameworkViewActivator(DisplayObject* view, bool oneShot = false);

 private:
  void waitForArrival();
  void announceArrival();
  void announceDeparture();

  Weak<DisplayObject> view;
  bool oneShot;
};

}  // namespace velmora
