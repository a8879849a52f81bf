// An on/off switch that flips when it is pressed.
#pragma once

#include "base/signals/Signal.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class Bitmap;
class GameTextField;

class SwitcherButton : public ButtonBase {
 public:
  // For the text of the state that is in force; the other text gets `DISABLE_COLOR`.
  static constexpr Rgb ENABLE_COLOR = 0xFFFFFF;
  static constexpr Rgb DISABLE_COLOR = 0xDEDEDE;

  explicit SwitcherButton(bool isOn = false);

  // Fires after a press or a `setIsOn` call that changes the state, once the new look is shown.
  Signal changed{this};

  bool isOn() const { return _isOn; }
  void setIsOn(bool isOn);

 private:
  void flip() { setIsOn(!_isOn); }
  void showState();

  bool _isOn;
  Ref<Bitmap> bitmap;
  Ref<GameTextField> onText;
  Ref<GameTextField> offText;
};

}  // namespace velmora
