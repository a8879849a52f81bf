/*
 * Runs the clip only while the icon is visible: show() and hide() change both together, and the
 * constructor ends hidden.
 */
#include "ui/info/MailsArea.h"

#include "base/net/AppDomainUtil.h"
#include "platform/display/Clip.h"

namespace velmora {

MailsArea::MailsArea() : clip(AppDomainUtil::instantiate("MailIcon")) {
  addChild(clip.get());
  clip->setHandCursor(true);
  hide();
}

void MailsArea::show() {
  clip->play();
  setVisible(true);
}

void MailsArea::hide() {
  clip->stop();
  setVisible(false);
}

}  // namespace velmora
