// What the player does, as events of the display tree. All of them bubble.
#pragma once

#include "platform/core/Event.h"
#include "platform/display/Geometry.h"

namespace velmora {

/// The mouse or the first finger.
class PointerEvent : public Event {
 public:
  static constexpr EventType<PointerEvent> PRESS{"press"};
  static constexpr EventType<PointerEvent> RELEASE{"release"};
  /// After a release over the very object that was pressed.
  static constexpr EventType<PointerEvent> CLICK{"click"};
  static constexpr EventType<PointerEvent> MOVE{"move"};
  static constexpr EventType<PointerEvent> OVER{"over"};
  static constexpr EventType<PointerEvent> OUT{"out"};
  static constexpr EventType<PointerEvent> WHEEL{"wheel"};
  /// A step of a two-finger zoom.
  static constexpr EventType<PointerEvent> PINCH{"pinch"};

  explicit PointerEvent(EventType<PointerEvent> type, Point stagePoint = {})
      : Event(type, Bubbles::YES), stagePoint(stagePoint) {}

  Point stagePoint;
  /// Of a wheel event: above 0 when turned away from the player.
  int delta = 0;
  /// Of a pinch: the factor since the previous step.
  double scale = 1;
};

/// Letters and digits are their upper-case characters: `Key{'A'}`.
enum class Key {
  OTHER = 0,
  BACKSPACE = 8,
  TAB = 9,
  ENTER = 13,
  ESCAPE = 27,
  SPACE = 32,
  END = 35,
  HOME = 36,
  LEFT = 37,
  UP = 38,
  RIGHT = 39,
  DOWN = 40,
  DELETE = 46,
};

/// Sent to the focused text field, or else to the stage.
class KeyEvent : public Event {
 public:
  static constexpr EventType<KeyEvent> KEY_DOWN{"keyDown"};
  static constexpr EventType<KeyEvent> KEY_UP{"keyUp"};

  KeyEvent(EventType<KeyEvent> type, Key key) : Event(type, Bubbles::YES), key(key) {}

  Key key;
};

enum class Orientation { DEFAULT, UPSIDE_DOWN, ROTATED_LEFT, ROTATED_RIGHT };

/// Sent to the stage before the device turns; `preventDefault` refuses the turn.
class OrientationEvent : public Event {
 public:
  static constexpr EventType<OrientationEvent> CHANGING{"orientationChanging"};

  OrientationEvent(EventType<OrientationEvent> type, Orientation orientation) : Event(type), orientation(orientation) {}

  Orientation orientation;
};

}  // namespace velmora
