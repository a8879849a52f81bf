// The frames of popups: a back over the whole popup, and on it the lighter front panel that holds the content.
#pragma once

#include "platform/display/Sprite.h"
#include "ui/bitmap/NineSliceBitmap.h"

namespace velmora {

enum class PopupStyle { BLUE, YELLOW };

/// Leaves the front panel for a subclass to place.
class AbstractPopupBG : public Sprite {
 public:
  AbstractPopupBG(int width, int height, PopupStyle style = PopupStyle::BLUE);

  NineSliceBitmap* back() const { return _back.get(); }
  NineSliceBitmap* front() const { return _front.get(); }

 private:
  Ref<NineSliceBitmap> _back;
  Ref<NineSliceBitmap> _front;
};

/// Has a band for the title above the panel, or else as much room below it.
class NormalPopupBG : public AbstractPopupBG {
 public:
  static constexpr int PADDING = 20;
  static constexpr int PADDING_TOP_HAS_TITLE = 80;
  static constexpr int PADDING_TOP_NO_TITLE = 20;

  NormalPopupBG(int width, int height, bool hasTitleArea = true);
};

class MiniPopupBG : public AbstractPopupBG {
 public:
  static constexpr int PADDING = 15;
  /// The room for a button below the panel.
  static constexpr int PADDING_BOTTOM = 55;

  MiniPopupBG(int width, int height, bool hasButton = true, PopupStyle style = PopupStyle::BLUE);
};

}  // namespace velmora
