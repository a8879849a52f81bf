#include "base/popup/ColorPopupMasker.h"

#include "base/game/LogicalScreen.h"
#include "base/utils/DrawUtil.h"
#include "platform/core/Runtime.h"

namespace velmora {

ColorPopupMasker::ColorPopupMasker(Rgb color, double alpha) { DrawUtil::fillRect(graphics(), color, 1, 1, alpha); }

void ColorPopupMasker::display(Sprite* container, bool visible, int index) {
  // The logical width is cut to a whole number; one more unit reaches the screen's last pixels.
  const auto [width, height] = service<LogicalScreen>();
  setScale(width + 1, height);
  setAlpha(visible ? 1 : 0);
  container->addChildAt(this, index < 0 ? container->numChildren() : index);
}

void ColorPopupMasker::switchTo(int index, bool visible) {
  if (isDisplaying()) display(parent(), visible, index);
}

}  // namespace velmora
