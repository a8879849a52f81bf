#include "ui/popup/AbstractPopup.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/tween/Tween.h"

namespace velmora {

void AbstractPopup::display(Sprite* container) {
  addTo(container);
  if (displayTime > 0) animateDisplay();
}

void AbstractPopup::addTo(Sprite* container) {
  const DeviceConfig& device = Config::DEVICE();
  // The widest popups do not fit a nearly square screen.
  if (popupWidth > device.width()) setScale(static_cast<double>(device.width()) / popupWidth);
  DisplayUtil::add(this, container, (device.width() - popupWidth * scaleX()) / 2,
                   (device.height() - popupHeight * scaleY()) / 2);
}

void AbstractPopup::animateDisplay() {
  const double inset = (1 - displayScale) / 2;
  Tween::from(this, displayTime,
              {.x = x() + inset * width(),
               .y = y() + inset * height(),
               .scaleX = displayScale,
               .scaleY = displayScale,
               .alpha = displayAlpha},
              {.onComplete = {this, &AbstractPopup::onDisplayComplete}});
}

// What a listener starts here, such as the fireworks, it ends at `closed`, which would already be past.
void AbstractPopup::onDisplayComplete() {
  if (!isClosed()) displayCompleted.dispatch();
}

}  // namespace velmora
