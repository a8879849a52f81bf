// The base of the game's popups: it centres itself by `popupWidth` and `popupHeight`, and pops in.
#pragma once

#include "base/popup/PopupBase.h"

namespace velmora {

class AbstractPopup : public PopupBase {
 protected:
  void display(Sprite* container) override;
  virtual void addTo(Sprite* container);
  /// Ends with `onDisplayComplete`.
  virtual void animateDisplay();
  /// Fires `displayCompleted`, unless the popup was closed while it popped in.
  virtual void onDisplayComplete();

  /// In seconds. With 0 or less there is no pop-in, and no `displayCompleted`.
  double displayTime = 0.2;
  /// Where the pop-in starts.
  double displayScale = 0.7;
  double displayAlpha = 0;
};

}  // namespace velmora
