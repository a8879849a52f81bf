#include "missions/monitors/guide/BuildRoomGuideMonitor.h"

#include "base/popup/PopupManager.h"
#include "economy/care/CareItemModel.h"
#include "house/rooms/HouseModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/MapEvents.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/world/WorldPart.h"
#include "missions/guides/GuidePopups.h"
#include "platform/core/Runtime.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "ui/button/LabelButton.h"
#include "ui/info/InfoPart.h"
#include "ui/info/MissionArea.h"

namespace velmora {
namespace {

constexpr auto ROOM = "r1";

}  // namespace

GuideMissionMonitor::Steps BuildRoomGuideMonitor::initSteps() {
  using Guide = BuildRoomGuideMonitor;
  return {{this, [this] { explain("3-1", Place::CENTRE, advance()); }},
          {this, &Guide::startBuilding},
          {this, &Guide::awaitBuilding},
          {this, &Guide::presentRoom},
          {this, &Guide::finish}};
}

void BuildRoomGuideMonitor::onCompleted() { careItemModel->setEnable(ItemCareType::CLEAN, true); }

void BuildRoomGuideMonitor::startBuilding() {
  if (home().getOwnRoomNum() > 1) return nextStep();
  offerBuilding(advance());
}

void BuildRoomGuideMonitor::awaitBuilding() {
  if (home().getEnableRoomNum() > 1) return nextStep();
  if (home().getOwnRoomNum() <= 1) return offerBuilding({this, &BuildRoomGuideMonitor::repeatStep});
  showRoom();
  prompt("3-3", Place::TOP);
  allowOnlyLabelButtons();
  scene.on(home().buildingCompleteSignal, {this, &BuildRoomGuideMonitor::nextStep});
}

void BuildRoomGuideMonitor::presentRoom() {
  showRoom();
  explain("3-4", Place::CENTRE, advance());
}

void BuildRoomGuideMonitor::finish() {
  infoPart->missionArea->flash();
  leadToMissions("3-5");
}

HouseModel& BuildRoomGuideMonitor::home() const { return worldModel->home(); }

// The level is often reached in the shop, where the panels of rooms are hidden.
void BuildRoomGuideMonitor::showRoom() {
  closeShop();
  if (!std::exchange(movedToRoom, true)) worldPart->currentMap().moveToRoom(ROOM);
}

void BuildRoomGuideMonitor::offerBuilding(const Callback<>& onStarted) {
  showRoom();
  worldPart->currentMap().roomManager().showBuildRoomPopup(ROOM);
  prompt("3-2", Place::TOP);
  allowOnlyLabelButtons();
  awaitBuildButton(onStarted);
}

void BuildRoomGuideMonitor::awaitBuildButton(const Callback<>& onStarted) {
  const auto onPressed = [this, onStarted] {
    if (home().getOwnRoomNum() > 1) return onStarted();
    // Refused: the player needs the whole game to come by the coins.
    newScene();
    keepOnOffer();
    awaitBuildButton(onStarted);
  };
  // After the map's mediator, which carries the build out.
  scene.on(&worldPart->currentMap(), RoomEvent::START_BUILD_ROOM, {this, onPressed}, {.priority = -1});
}

// A press on the map takes the panel away, and a locked room has no icon that would bring it back.
void BuildRoomGuideMonitor::keepOnOffer() {
  RoomManager& rooms = worldPart->currentMap().roomManager();
  rooms.unlockRoom(*home().getRoom(ROOM));
  rooms.showBuildRoomPopup(ROOM);
}

// Popups stay usable: the daily reward, for one, has no label button.
void BuildRoomGuideMonitor::allowOnlyLabelButtons() {
  const auto filter = [this](PointerEvent& event) {
    const bool inPopup = popupManager->container()->contains(event.targetAs<DisplayObject>());
    const bool clicksLabelButton = event.type() == PointerEvent::CLICK && event.targetAs<LabelButton>() != nullptr;
    if (!inPopup && !clicksLabelButton) event.stopImmediatePropagation();
  };
  for (const auto type : {PointerEvent::PRESS, PointerEvent::CLICK}) {
    scene.on(&service<Stage>(), type, {this, filter}, {.capture = true});
  }
}

}  // namespace velmora
