// The root of the display tree (`service<Stage>()`). Its coordinates are the screen's pixels. It turns what the host
// reports into events: frames, pointer and keys, foreground and background.
#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace velmora {

class TextField;

class Stage : public Sprite {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static constexpr int FRAMES_PER_SECOND = 60;

  Stage();

  int stageWidth() const { return _stageWidth; }
  int stageHeight() const { return _stageHeight; }
  Point pointerPosition() const { return _pointerPosition; }
  bool isPointerDown() const { return _pointerDown; }
  bool isActive() const { return _active; }
  /// What a press at that point would go to; the stage itself when nothing takes it.
  DisplayObject* targetAt(Point point);

  TextField* focus() const;
  void setFocus(TextField* field);

  // For hosts. Each call is made inside one event of the loop.
  void setStageSize(int width, int height);
  void enterFrame();
  void movePointer(Point point);
  void pressPointer(Point point);
  void releasePointer(Point point);
  void turnWheel(Point point, int delta);
  void pinch(Point centre, double scale);
  void pressKey(Key key);
  void releaseKey(Key key);
  void typeText(const std::string& text);
  /// Shows an input method's unfinished text at the caret.
  void composeText(const std::string& text);
  void setActive(bool active);
  /// False when a listener refuses it.
  bool requestOrientation(Orientation orientation);
  bool wantsHandCursor() const;
  /// For a drag or a pan that follows the pointer until its release: until then, nothing is looked for under it.
  void holdPointer() { held = _pointerDown; }
  /// Whether anything on stage has changed since the last call.
  bool takeChanged() { return std::exchange(changed, false); }

 private:
  friend class DisplayObject;

  DisplayObject* hover(Point point);
  DisplayObject* keyTarget();
  void addFrameListener(DisplayObject& object);
  void blinkCaret();

  std::vector<Weak<DisplayObject>> frameListeners;
  Weak<DisplayObject> hovered;
  Weak<DisplayObject> pressed;
  Weak<TextField> _focus;
  Timer caretTimer;
  Point _pointerPosition;
  int _stageWidth = 0;
  int _stageHeight = 0;
  bool _pointerDown = false;
  bool _active = true;
  bool changed = true;
  bool held = false;
  /// What lies under a moving pointer is looked for once a frame, however often it moves.
  bool hoverPending = false;
};

}  // namespace velmora
