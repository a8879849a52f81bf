#include "ui/popup/CongratulateNoticePopup.h"

#include "base/utils/DisplayUtil.h"
#include "platform/tween/Tween.h"
#include "ui/asset/Asset.h"
#include "ui/effect/FlashMovie.h"

namespace velmora {
namespace {

/// Counted into the height, so that the picture stands above the middle of the screen.
constexpr int ROOM_BELOW = 100;
/// The stars spring from the glow at the top of the picture, low enough to stay clear of the counters of the head-up
/// display.
constexpr double STARS_OVERLAP = 75;
constexpr double FADE_SECONDS = 0.5;

}  // namespace

CongratulateNoticePopup::CongratulateNoticePopup(std::string_view name) : picture(Asset::getLocaleBitmap(name)) {
  setName(std::string(name));
  addChild(picture.get());
  popupWidth = static_cast<int>(picture->width());
  popupHeight = static_cast<int>(picture->height()) + ROOM_BELOW;
  displayCompleted.addOnce({this, &CongratulateNoticePopup::showStars});
}

void CongratulateNoticePopup::showStars() {
  stars = make<FlashMovie>("StarEffect", 30);
  DisplayUtil::moveTogether(stars.get(), picture.get(), 0, STARS_OVERLAP, Aligns::BOTTOM, Aligns::TOP);
  stars->completed.addOnce({this, &CongratulateNoticePopup::fade});
  stars->playOnce(this);
}

void CongratulateNoticePopup::fade() {
  Tween::to(picture.get(), FADE_SECONDS, {.alpha = 0}, {.onComplete = {this, &CongratulateNoticePopup::finish}});
}

void CongratulateNoticePopup::finish() {
  completed.dispatch();
  close();
}

}  // namespace velmora
