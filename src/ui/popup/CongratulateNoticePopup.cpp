#include "ui/popup/CongratulateNoticePopup.h"

#include "base/utils/DisplayUtil.h"
#include "platform/tween/Tween.h"
#include "ui/asset/Asset.h"
#include "ui/effect/FlashMovie.h"

namespace velmora {
namespace {

/// The stars spring from the top of the picture.
constexpr double STARS_OVERLAP = 30;
/// How far the star clip reaches above the picture. It is counted into the height, so that the whole burst stands in
/// the middle of the screen and never over the counters of the head-up display.
constexpr double STARS_RISE = 124 - STARS_OVERLAP;
constexpr double FADE_SECONDS = 0.5;

}  // namespace

CongratulateNoticePopup::CongratulateNoticePopup(std::string_view name) : picture(Asset::getLocaleBitmap(name)) {
  setName(std::string(name));
  DisplayUtil::add(picture.get(), this, 0, STARS_RISE);
  popupWidth = static_cast<int>(picture->width());
  popupHeight = static_cast<int>(picture->height() + STARS_RISE);
  displayCompleted.addOnce({this, &CongratulateNoticePopup::showStars});
}

void CongratulateNoticePopup::showStars() {
  stars = make<FlashMovie>("StarEffect", 30);
  DisplayUtil::moveTogether(stars, picture, 0, STARS_OVERLAP, Aligns::BOTTOM, Aligns::TOP);
  stars->completed.addOnce({this, &CongratulateNoticePopup::fade});
  stars->playOnce(this);
}

void CongratulateNoticePopup::fade() {
  Tween::to(picture, FADE_SECONDS, {.alpha = 0}, {.onComplete = {this, &CongratulateNoticePopup::finish}});
}

void CongratulateNoticePopup::finish() {
  completed.dispatch();
  close();
}

}  // namespace velmora
