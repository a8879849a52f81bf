/*
 * Looks the message up by its key and hands a new popup to the popup manager.
 */
#include "social/friendslist/NoticePopup.h"

#include "base/lang/Lang.h"
#include "shell/Game.h"

namespace velmora {

void NoticePopup::show(std::string_view key) {
  Game::popupManager().popup(make<NoticePopup>(Lang::getWord("friendslist", key)).get());
}

}  // namespace velmora
