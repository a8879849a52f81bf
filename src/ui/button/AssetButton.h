// A picture as a button, with a pressed and a disabled look where those exist.
#pragma once

#include "platform/display/Bitmap.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class AssetButton : public ButtonBase {
 public:
  explicit AssetButton(Picture* normal, Picture* pressed = nullptr, Picture* disabled = nullptr);
  /// From the symbol and its "_press" and "_disable" variants. The button is named after the symbol.
  explicit AssetButton(std::string_view symbol);

  bool enable() const { return _enable; }
  virtual void setEnable(bool enable);

  /// The look that is shown now.
  Picture* picture() const { return buttonAssset->picture(); }

 private:
  void mouseDownHandler() { showLook(true); }
  void mouseUpHandler() { showLook(false); }
  void showLook(bool pressed);

  Ref<Bitmap> buttonAssset;
  Ref<Picture> normalBMD;
  Ref<Picture> pressedBMD;
  Ref<Picture> disableBMD;
  bool _enable = true;
};

}  // namespace velmora
