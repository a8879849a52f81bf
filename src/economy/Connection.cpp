/*
 * Answers whether a purchase may go ahead and, when the device is offline, opens a message box
 * without a cancel button.
 */
#include "economy/Connection.h"

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "shell/native/NetworkUtil.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {

bool requireConnection(int messageHeight) {
  // The device test comes first, so NetworkUtil is not asked where native extensions are lacking;
  // there the answer is true.
  if (!Config::DEVICE().hasNativeExtensions() || NetworkUtil::get3GAvaliable()) return true;
  Game::popupManager().popup(
      make<MessagePopup>(Lang::getWord("popup", "network_error"),
                         MessageOptions{.hasCancel = false, .width = 411, .height = messageHeight})
          .get());
  return false;
}

}  // namespace velmora
