/*
 * Uses the badge's place in the display as the record of flashing: flash() adds it, stopFlash()
 * removes it, and isFlashing() looks for its parent.
 */
#include "ui/info/MissionArea.h"

#include "ui/asset/Asset.h"
#include "ui/button/AssetButton.h"
#include "ui/effect/ObjectLighter.h"
#include "ui/info/InfoPartEvent.h"

namespace velmora {
namespace {

constexpr Point BADGE_POSITION{68, 3};

}  // namespace

MissionArea::MissionArea() : badge(Asset::getBitmap("NoticeIcon")) {
  auto icon = addNew<AssetButton>("TaskIcon");
  icon->addEventListener(PointerEvent::CLICK, {this, &MissionArea::onClicked});
  badge->moveTo(BADGE_POSITION);
  lighter = make<ObjectLighter>(icon.get(), LighterOptions{.duration = 0.8});
}

void MissionArea::flash() {
  if (isFlashing()) return;
  addChild(badge.get());
  lighter->start();
}

void MissionArea::stopFlash() {
  lighter->stop();
  removeChild(badge.get());
}

void MissionArea::onClicked() {
  // Stopping comes first, so that a flash started by a listener during the emit is not switched
  // off again.
  stopFlash();
  emit(InfoPartEvent::CLICK_MISSION_AREA);
}

}  // namespace velmora
