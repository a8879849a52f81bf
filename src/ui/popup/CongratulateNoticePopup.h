// A picture without a frame that pops in, gets a burst of stars, fades and closes by itself.
#pragma once

#include "ui/popup/AbstractPopup.h"

namespace velmora {

class FlashMovie;

class CongratulateNoticePopup final : public AbstractPopup {
 public:
  /// Takes the name of a locale picture.
  explicit CongratulateNoticePopup(std::string_view name);

  /// When it has faded, just before it closes.
  Signal completed{this};

  bool isNotice() const override { return true; }

 private:
  void showStars();
  void fade();
  void finish();

  Ref<DisplayObject> picture;
  Ref<FlashMovie> stars;
};

}  // namespace velmora
