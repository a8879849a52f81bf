/*
 * Builds the notices from the "freegift" texts, filled in with the limits that the configuration
 * holds at that moment, and leaves it to the caller how each is shown.
 */
#include "social/gifts/GiftNotices.h"

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/NPCMessagePopup.h"

namespace velmora {
namespace {

// The limit is optional: "error_4" goes without a number.
Ref<PopupBase> error(std::string_view key, const auto&... limit) {
  return make<MessagePopup>(Lang::getWord("freegift", key, limit...), MessageOptions{.width = 400, .height = 220});
}

}  // namespace

int GiftNotices::dailySendTotal() {
  return Game::isVIP() ? Config::FREEGIFT().vipTotalLimitTimes() : Config::FREEGIFT().totalLimitTimes();
}

Ref<PopupBase> GiftNotices::tooManyTicked() { return error("error_1", Config::FREEGIFT().maxSelectFriends()); }

// Requests have the ordinary total even for a VIP, the same limit that
// OptionGiftPopupMediator::ask() checks.
Ref<PopupBase> GiftNotices::noRequestsLeft() { return error("error_2", Config::FREEGIFT().totalLimitTimes()); }

Ref<PopupBase> GiftNotices::noGiftsLeft() { return error("error_3", dailySendTotal()); }

Ref<PopupBase> GiftNotices::friendHasHadEnough() { return error("error_4"); }

Ref<PopupBase> GiftNotices::success(const std::string& key) {
  return make<NPCMessagePopup>(Lang::getWord("freegift", key + "_title"), Lang::getWord("freegift", key));
}

}  // namespace velmora
