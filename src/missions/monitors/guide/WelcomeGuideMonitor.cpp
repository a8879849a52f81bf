#include "missions/monitors/guide/WelcomeGuideMonitor.h"

#include "house/items/ItemsModel.h"
#include "house/panel/ItemUnit.h"
#include "house/panel/StuffPanel.h"
#include "houseview/MapEvents.h"
#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "missions/MissionGuideMessage.h"
#include "missions/guides/GuidePopups.h"
#include "platform/core/Runtime.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "shell/native/GAUtil.h"
#include "ui/button/AssetButton.h"
#include "ui/info/DesignArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/MissionArea.h"

namespace velmora {
namespace {

constexpr auto FURNITURE = "furniture";
constexpr auto SOFA = "sofa";

}  // namespace

GuideMissionMonitor::Steps WelcomeGuideMonitor::initSteps() {
  using Guide = WelcomeGuideMonitor;
  return {{this, &Guide::greet},    {this, &Guide::leadToShop},    {this, &Guide::leadToSofas},
          {this, &Guide::pickCard}, {this, &Guide::awaitDelivery}, {this, &Guide::awaitSigning}};
}

void WelcomeGuideMonitor::onCompleted() {
  infoPart->missionArea->stopFlash();
  messageBus->dispatch(MissionGuideMessage::WELCOME_COMPLETED);
}

void WelcomeGuideMonitor::greet() {
  infoPart->missionArea->stopFlash();
  explain(make<NPCGuidePopup>(word("1-1")).get(), advance());
}

void WelcomeGuideMonitor::leadToShop() {
  AssetButton* button = infoPart->designArea->designButton.get();
  focusOn(button, Aligns::TOP_LEFT);
  prompt("1-2", Place::CENTRE);
  // Ahead of the button itself, which leaves the display within this press and would keep its pressed look.
  const auto onPress = [this](PointerEvent& press) {
    press.stopImmediatePropagation();
    nextStep();
  };
  scene.on(button, PointerEvent::PRESS, {this, onPress}, {.priority = 10});
}

void WelcomeGuideMonitor::leadToSofas() {
  holdShopOpen();
  panel().switchTab(FURNITURE);
  DisplayObject* tab = panel().getSubtabItem(SOFA);
  scene.on(panel().opendSignal, {this, [this, tab] { pointAt(tab, Aligns::TOP); }});
  prompt("1-4", Place::TOP);
  // The cards too: a sofa bought now would not count, and could cost the coins for the one that does.
  allowOnly(&panel(), tab, advance());
}

void WelcomeGuideMonitor::pickCard() {
  // A crash right after the purchase keeps the sofa and loses the step.
  if (findItem(DeliveryStatus::IS_DELIVERING) != nullptr || findItem(DeliveryStatus::WAIT_FOR_SIGN) != nullptr)
    return leaveShop();
  if (wasRefused) {
    letGoOfShop();
  } else {
    holdShopOpen();
  }
  panel().switchTab(FURNITURE, SOFA);
  worldPart->currentMap().hideNPCs();
  prompt("1-6", Place::TOP);
  scene.on(&panel(), ItemUnitEvent::SELECTED, {this, &WelcomeGuideMonitor::putDown});
  awaitPurchase();
}

void WelcomeGuideMonitor::putDown() {
  newScene();
  panel().setPanelMinimizeEnabled(true);
  panel().minimizePanel();
  prompt("1-6-2", Place::TOP);
  showFreeSpot();
  scene.atEnd([this] { spotting.clear(); });
  scene.on(&panel(), ItemUnitEvent::SELECTED, {this, &WelcomeGuideMonitor::onPickedAgain});
  scene.on(worldPart, MapItemEvent::PLACE_ITEM_FROM_SHOP, {this, &WelcomeGuideMonitor::onPutDown});
  scene.on(worldPart, MapItemEvent::CANCEL_BUY_ITEM, {this, &WelcomeGuideMonitor::endTickText});
  awaitPurchase();
}

// What is on the floor now waits for its tick, which the player has not met before. The free spot is by a back wall,
// high on the screen, where the text would hide the menu: the map brings the thing to the middle.
void WelcomeGuideMonitor::onPutDown(const MapItemEvent& event) {
  spotting.clear();
  endPrompt();
  showingTick = true;
  prompt("1-6-3", Place::TOP);
  if (const auto* item = dynamic_cast<const Item*>(event.item.get())) worldPart->currentMap().moveToItem(*item);
}

void WelcomeGuideMonitor::onPickedAgain() {
  endTickText();
  showFreeSpot();
}

void WelcomeGuideMonitor::endTickText() {
  if (std::exchange(showingTick, false)) endPrompt();
}

// Once the panel has slid down out of the way.
void WelcomeGuideMonitor::showFreeSpot() {
  spotting.clear();
  spotting.after(SLIDE_DELAY, {this, &WelcomeGuideMonitor::pointAtFreeSpot});
}

// A sofa is long, and a tap where it does not fit does nothing at all, which leaves a newcomer lost.
void WelcomeGuideMonitor::pointAtFreeSpot() {
  MapController& control = worldPart->mapControl();
  auto* item = dynamic_cast<Item*>(control.stuffPanelItem());
  if (item == nullptr || control.status() != MapController::BUY_MODE) return;
  // Cancelled, put back or left for the design mode.
  spotting.on(control.statusChanged, {this, [this] { spotting.clear(); }});
  // A player taps a moving arrow anywhere along its swing, and often on its shaft: wherever they tap, the sofa is to go
  // down. The map takes a press on the arrow for one at its point; a spot whose cells would also take the sofa for
  // presses beside the arrow is better still, though a crowded room may have no spot that takes taps on the whole
  // arrow, or even on its swing.
  const std::vector<Point> reaches[] = {pressesOnArrow(Aligns::BOTTOM, 1),
                                        pressesOnArrow(Aligns::BOTTOM, 1.0 / 2),
                                        pressesOnArrow(Aligns::BOTTOM, 0),
                                        {}};
  for (const std::vector<Point>& reach : reaches) {
    for (const auto& room : worldPart->currentMap().houseModel().roomsArray()) {
      if (room->status != RoomStatus::ENABLE) continue;
      if (const auto spot = control.freeSpotFor(*item, room->vo, reach)) {
        const Rect sweep = sweepOfArrow(Aligns::BOTTOM);
        control.leadPressesTo({spot->x + sweep.x, spot->y + sweep.y, sweep.width, sweep.height}, *spot);
        spotting.atEnd([this] { worldPart->mapControl().stopLeadingPresses(); });
        return pointAt(*spot, Aligns::BOTTOM, spotting);
      }
    }
  }
}

void WelcomeGuideMonitor::awaitPurchase() {
  const auto keepTab = [this](PointerEvent& press) {
    panel().maximizePanel();
    press.stopImmediatePropagation();
  };
  scene.on(&panel().cateTabBar(), PointerEvent::PRESS, {this, keepTab}, {.capture = true});
  scene.on(worldPart, MapItemEvent::BUY_ITEM, {this, &WelcomeGuideMonitor::onBuy});
}

void WelcomeGuideMonitor::onBuy(const MapItemEvent& event) {
  if (event.item->itemData().id != ItemData::NO_ID) return leaveShop();
  wasRefused = true;
  repeatStep();
}

// Refused for want of coins: the player may leave the shop to come by them, and finds the sofas again on returning.
void WelcomeGuideMonitor::letGoOfShop() {
  releaseShop();
  infoPart->setEnableAll(true);
  const auto onClosed = [this] {
    if (panel().isOpened()) return;
    newScene();
    scene.on(panel().maxPanelSignal, {this, &WelcomeGuideMonitor::repeatStep});
  };
  eachFrame({this, onClosed});
}

void WelcomeGuideMonitor::leaveShop() {
  releaseShop();
  closeShop();
  nextStep();
}

void WelcomeGuideMonitor::awaitDelivery() {
  if (findItem(DeliveryStatus::WAIT_FOR_SIGN) != nullptr) return nextStep();
  lockOnto(findItem(DeliveryStatus::IS_DELIVERING));
  prompt("1-7", Place::TOP);
  scene.on(worldPart, MapItemEvent::SHOW_QUICK_DELIVERY, {this, &WelcomeGuideMonitor::offerQuickDelivery});
  scene.on(worldPart, DeliveryEvent::DELIVERY_FINISHED, {this, [this] {
                                                           GAUtil::logClick("guideInstant01");
                                                           nextStep();
                                                         }});
}

// The waiting text gives way to one about the panel's button, and returns when the panel is closed unused.
void WelcomeGuideMonitor::offerQuickDelivery() {
  endPrompt();
  prompt("1-7-2", Place::TOP);
  Map& map = worldPart->currentMap();
  const auto onClosed = [this, &map] {
    if (map.isDeliveryPanelShown()) return;
    offering.clear();
    endPrompt();
    prompt("1-7", Place::TOP);
  };
  offering.clear();
  offering.on(&service<Stage>(), Event::ENTER_FRAME, {this, onClosed});
  scene.atEnd([this] { offering.clear(); });
}

void WelcomeGuideMonitor::awaitSigning() {
  const Item* arrived = findItem(DeliveryStatus::WAIT_FOR_SIGN);
  // Signed for just before a crash: the text would ask for a tap that does nothing.
  if (arrived == nullptr && findItem(DeliveryStatus::IS_DELIVERING) == nullptr) return nextStep();
  lockOnto(arrived);
  prompt("1-8", Place::TOP);
  scene.on(worldPart, MapItemEvent::SIGN_FOR_ITEM, {this, &WelcomeGuideMonitor::nextStep});
}

StuffPanel& WelcomeGuideMonitor::panel() const { return *infoPart->stuffPanel; }

void WelcomeGuideMonitor::holdShopOpen() {
  infoPart->openStuffPanel();
  infoPart->lock();
  panel().closeButton().setVisible(false);
  panel().setPanelMinimizeEnabled(false);
  turn.atEnd([this] { releaseShop(); });
}

void WelcomeGuideMonitor::releaseShop() {
  panel().closeButton().setVisible(true);
  panel().setPanelMinimizeEnabled(true);
}

Item* WelcomeGuideMonitor::findItem(DeliveryStatus status) const {
  for (const auto& thing : itemsModel->placedItems()) {
    if (thing->itemData().deliveryStatus == status) return dynamic_cast<Item*>(thing.get());
  }
  return nullptr;
}

// Items are saved a moment before the step is. With none to wait for, the player needs the shop.
void WelcomeGuideMonitor::lockOnto(const Item* item) {
  if (item == nullptr) return;
  infoPart->lock();
  worldPart->currentMap().moveToItem(*item);
}

}  // namespace velmora
