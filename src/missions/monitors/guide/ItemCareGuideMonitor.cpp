#include "missions/monitors/guide/ItemCareGuideMonitor.h"

#include <fmt/format.h>

#include "base/popup/PopupManager.h"
#include "economy/care/CareItemModel.h"
#include "houseview/MapEvents.h"
#include "houseview/input/MapController.h"
#include "houseview/item/CareTip.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "missions/guides/GuidePopups.h"
#include "platform/display/Bitmap.h"
#include "shell/Game.h"
#include "shell/native/GAUtil.h"
#include "shell/player/PlayerModel.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/asset/Asset.h"
#include "ui/info/InfoPart.h"

namespace velmora {

void ItemCareGuideMonitor::awaitNeed() {
  leaveScreen();
  awaitTurn({this, &ItemCareGuideMonitor::introduce}, [this] { return isGoodMoment(); });
}

// The need comes by the clock, whatever the player is doing; the lesson waits until only the house is on the screen.
bool ItemCareGuideMonitor::isGoodMoment() const {
  return careItemModel->getCareItem(lesson.careType) != nullptr && Game::isAtHome() &&
         !infoPart->friendsPanel->isOpened() && worldPart->mapControl().status() == MapController::SELECT_MODE &&
         popupManager->currentPopup() == nullptr;
}

void ItemCareGuideMonitor::introduce() {
  Map& map = worldPart->currentMap();
  // A visit that was asked for earlier may still arrive.
  turn.on(&map, Event::REMOVED_FROM_STAGE, {this, &ItemCareGuideMonitor::awaitNeed});
  map.moveToItem(*careItemModel->getCareItem(lesson.careType));
  explain(lesson.introduction, Place::TOP, {this, &ItemCareGuideMonitor::awaitCare});
}

void ItemCareGuideMonitor::awaitCare() {
  newScene();
  // The player may have been quicker, and tapped the marker just before the lesson began.
  const Item* needy = careItemModel->getCareItem(lesson.careType);
  if (needy == nullptr) return close();
  infoPart->lock();
  keepInSight(needy->tip());
  // The marker may stand over a thing on its way, which would take the tap that the lesson asks for.
  MapController& control = worldPart->mapControl();
  control.setCareMarksFirst(true);
  scene.atEnd([kept = Weak<MapController>(&control)] {
    if (kept) kept->setCareMarksFirst(false);
  });
  prompt(lesson.task, Place::TOP,
         {this, [this](TextGuidePopup* box) { box->addIcon(Asset::getBitmap(lesson.iconAsset).get()); }});
  scene.on(worldPart, ItemCareEvent::CARE_ITEM, {this, [this](const ItemCareEvent& care) {
                                                   if (care.careType == lesson.careType) close();
                                                 }});
}

void ItemCareGuideMonitor::close() {
  newScene();
  explain(lesson.closing, Place::CENTRE, advance());
}

void ItemCleanGuideMonitor::onCompleted() {
  careItemModel->setEnable(ItemCareType::WATER, true);
  careItemModel->setEnable(ItemCareType::FIX, true);
}

void ItemFixGuideMonitor::onCompleted() { GAUtil::logEvent("finishGuide", {fmt::format("level:{}", player->level())}); }

}  // namespace velmora
