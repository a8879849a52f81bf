// The popups that tell of the daily limits on gifts, and of a gift or request that went out.
#pragma once

#include <string_view>

#include "base/popup/PopupBase.h"

namespace velmora {

namespace GiftNotices {

/// How many gifts the player may send in a day; more for a VIP.
int dailySendTotal();

Ref<PopupBase> tooManyTicked();
Ref<PopupBase> noRequestsLeft();
Ref<PopupBase> noGiftsLeft();
Ref<PopupBase> friendHasHadEnough();
/// The key names the text, and with "_title" the title.
Ref<PopupBase> success(const std::string& key);

}  // namespace GiftNotices

}  // namespace velmora
