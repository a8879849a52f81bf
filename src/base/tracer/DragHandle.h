// A sprite that can be dragged and double-clicked, as the parts of the debug console can.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/signals/Signal.h"
#include "platform/display/Sprite.h"

namespace velmora {

class DragHandle : public Sprite {
 public:
  DragHandle();

  Signal doubleClicked{this};

 protected:
  /// What a drag moves.
  virtual DisplayObject* dragged() { return this; }
  /// Called with the position that the pointer asks for.
  virtual void dragTo(Point position) { dragged()->moveTo(position); }

 private:
  void onPress(const PointerEvent& event);
  void onMove(const PointerEvent& event) { dragTo(event.stagePoint + grip); }
  void onRelease(const PointerEvent& event) { event.currentTarget()->removeListenersOf(this); }
  void onClick();

  Point grip;
  std::optional<std::chrono::milliseconds> lastClick;
};

}  // namespace velmora
