#include "missions/popups/MissionsPopup.h"

#include "base/lang/Lang.h"
#include "house/panel/StuffPanel.h"
#include "houseview/MapEvents.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "missions/MissionsModel.h"
#include "missions/popups/MissionNote.h"
#include "shell/messages/Messages.h"
#include "ui/bitmap/NineSliceBitmap.h"
#include "ui/info/InfoPart.h"
#include "ui/list/ScrollList.h"
#include "ui/popup/PopupBG.h"

namespace velmora {
namespace {

constexpr int WIDTH = 747;
constexpr int HEIGHT = 585;
constexpr Point PANEL_SIZE{661, 474};
constexpr double LIST_INSET = 10;
constexpr double NOTE_GAP = 5;
constexpr Point BAR_OFFSET{12, 2};

}  // namespace

MissionsPopup::MissionsPopup() : NormalPopup(WIDTH, HEIGHT, Lang::getWord("mission", "title")) {}

void MissionsPopup::createBG() {
  NormalPopup::createBG();
  backGround->front()->setSize(PANEL_SIZE.x, PANEL_SIZE.y);
}

void MissionsPopup::fill(const MissionsModel& missions) {
  const auto notes = make<Sprite>();
  double y = 0;
  for (const auto& mission : missions.activatedList()) {
    auto note = notes->addNew<MissionNote>(mission.get());
    note->setY(y);
    y += note->height() + NOTE_GAP;
  }
  const Rect panel{0, 0, PANEL_SIZE.x, PANEL_SIZE.y};
  contentContainer->addNew<ScrollList>(
      notes.get(), ScrollList::Layout{.window = panel.grown(-LIST_INSET), .bar = Point{panel.right(), 0} + BAR_OFFSET});
}

void MissionsPopupMediator::onRegister() {
  view->fill(*missions);
  addEventListener(view, RoomEvent::SEARCH_ROOM, {this, [this](const RoomEvent& event) { showRoom(event.roomId); }});
  addEventListener(view, MissionNoteEvent::BUY_MISSION_ITEM, {this, &MissionsPopupMediator::openShop});
  addEventListener(view, MissionNoteEvent::USER_REVIEW,
                   {this, [this] { dispatchMessage(CommonMessage::USER_REVIEW); }});
  addEventListener(view, MissionNoteEvent::SKIP_MISSION, {this, &MissionsPopupMediator::skip});
}

// The popup leaves the stage, and takes its mediator along, before it says that it has closed.
void MissionsPopupMediator::onRemove() { missions->removeIsNewTag(); }

void MissionsPopupMediator::showRoom(const std::string& roomId) {
  Map& map = worldPart->currentMap();
  if (!roomId.empty()) {
    map.moveToRoom(roomId);
    map.blinkRoom(roomId);
  }
  view->close();
}

void MissionsPopupMediator::openShop(const MissionNoteEvent& event) {
  infoPart->openStuffPanel();
  worldPart->currentMap().hideNPCs();
  infoPart->stuffPanel->switchTab(event.condition->cate, event.condition->subCate);
  showRoom(event.condition->room);
}

void MissionsPopupMediator::skip(MissionNoteEvent& event) {
  view->close();
  dispatchMessage(CommonMessage::SKIP_MISSION, &event);
}

}  // namespace velmora
