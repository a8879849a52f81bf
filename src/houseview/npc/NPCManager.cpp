/*
 * Gives each active resident an avatar at a free spot of its room and walks the visible ones in
 * passes of fixed length, fed by tick. A pass moves an avatar first and asks canPass afterwards,
 * undoing the step when the new place is blocked. The same avatars are hidden and shown again
 * around other work on the map, each time at a newly drawn spot. One name bar at most is open, and
 * its listener on the stage lives exactly as long as the bar.
 */
#include "houseview/npc/NPCManager.h"

#include <chrono>

#include "config/Config.h"
#include "economy/residents/NPCModel.h"
#include "houseview/item/MapItemBase.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/map/isomap/MapInfo.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "houseview/npc/NPCAvatar.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double PASSES_PER_SECOND = 15;
/// A longer pause, as after a stall, walks no further than one second would.
constexpr std::chrono::milliseconds LONGEST_STEP = std::chrono::seconds{1};
// About 66.7 ms.
constexpr std::chrono::duration<double, std::milli> PASS_TIME = std::chrono::seconds{1} / PASSES_PER_SECOND;
/// In iso units, however long the pass took.
constexpr double STEP = 5;
/// Residents start at least this many cells from the walls.
constexpr int WALL_DISTANCE = 4;
constexpr double NAME_PADDING = 5;

// A room that starts at 10 and is 12 cells long gives 10 + 4 + 1 + (0 to 3), so 15 to 18. The side
// must be longer than twice the wall distance, or there is nothing to draw from.
int randomStart(int roomStart, int roomSize) {
  return roomStart + WALL_DISTANCE + 1 + service<Random>().below(roomSize - 2 * WALL_DISTANCE);
}

}  // namespace

NPCNameBar::NPCNameBar(const std::string& name) {
  const auto plate = NineSliceBitmapFactory::getNPCTopBG();
  addChild(plate.get());
  auto label = addNew<GameTextField>(escapeMarkup(name), Config::STYLE().npcName());
  label->setAutoSize(TextField::AutoSize::LEFT);
  // The plate is sized from the label, so text and auto-size have to be set before this: a label
  // of 40 by 16 asks for a plate of 50 by 26.
  plate->setSize(label->width() + 2 * NAME_PADDING, label->height() + 2 * NAME_PADDING);
  // A short name leaves the plate wider than asked, since its picture has a least width; the name still starts inside
  // its left edge, where a longer one would.
  plate->moveTo(-plate->width() / 2, -plate->height() / 2);
  label->moveTo(plate->x() + NAME_PADDING, plate->y() + NAME_PADDING);
}

NPCManager::NPCManager(Map* map, NPCModelBase* model) : map(map), model(share(model)) {}

void NPCManager::reset() {
  hideName();
  // The old avatars must go before initialize, which appends to this list without looking at what
  // it holds.
  avatars.clear();
  initialize();
}

void NPCManager::initialize() {
  for (NPCData* resident : model->getActiveNPCs()) addNPC(resident);
}

void NPCManager::addNPC(NPCData* data) {
  const auto place = findPlacePos(data->roomId());
  // Without a spot no avatar is made, so showAllNPC cannot bring this resident in later.
  if (!place) return;
  const auto& avatar = avatars.emplace_back(make<NPCAvatar>(data));
  avatar->addEventListener(PointerEvent::PRESS, {this, &NPCManager::showName});
  avatar->setIsoPosition(*place);
  map->addNode(avatar.get());
}

void NPCManager::changeActivedNPC(const std::string& roomId) {
  for (const auto& avatar : avatars) {
    // The avatar stays where it stands and only changes its resident; if the model has none for
    // the room, it keeps the present one.
    if (avatar->data().roomId() == roomId) avatar->reset(model->getActivedNPCData(roomId));
  }
}

void NPCManager::hideAllNPC() {
  hideName();
  for (const auto& avatar : avatars) avatar->setVisible(false);
  map->stopMoveNPC();
}

void NPCManager::showAllNPC() {
  for (const auto& avatar : avatars) {
    const auto place = findPlacePos(avatar->data().roomId());
    // Skipped avatars keep their visibility, so after hideAllNPC they stay hidden until a later
    // call finds a spot.
    if (!place) continue;
    avatar->setIsoPosition(*place);
    avatar->setVisible(true);
  }
  map->render();
  map->startMoveNPC();
}

void NPCManager::tick(std::chrono::milliseconds elapsed) {
  gathered += std::min(elapsed, LONGEST_STEP);
  // With ticks of 40 ms the first only gathers and the second, at 80, runs a pass. The clips get
  // all 80 ms, and nothing is carried over to the next pass.
  if (gathered < PASS_TIME) return;
  bool anyWalked = false;
  for (const auto& avatar : avatars) {
    if (!avatar->visible()) continue;
    anyWalked = true;
    avatar->tick(gathered);
    avatar->moveForward(STEP);
    // Tested after the move, so the step is taken back before turning; the new direction is first
    // tried in the next pass.
    if (canPass(avatar->isoPosition())) continue;
    avatar->moveBack(STEP);
    avatar->turnAtRandom();
  }
  gathered = {};
  if (anyWalked) map->render();
}

std::optional<IsoPoint> NPCManager::findPlacePos(const std::string& roomId) const {
  if (!map->houseModel().isRoomEnable(roomId)) return std::nullopt;
  const RoomVO& room = map->houseModel().getRoom(roomId)->vo;
  const auto isFree = [&](CellPoint cell) {
    return room.isInRoom(cell.x, cell.y) && map->getMapItemAtGrid(cell) == nullptr;
  };
  const CellPoint start{randomStart(room.x(), room.xSize()), randomStart(room.y(), room.ySize())};
  // The search runs from the random start towards the far end in strides of one footprint, and
  // does not return to the cells before the start. From 15 in a room of 10 to 21 it tries x = 15,
  // 17, 19 and 21.
  for (int x = start.x; x < room.x() + room.xSize(); x += NPCAvatar::FOOTPRINT.xSize) {
    for (int y = start.y; y < room.y() + room.ySize(); y += NPCAvatar::FOOTPRINT.ySize) {
      if (std::ranges::all_of(cellsOf({x, y}, NPCAvatar::FOOTPRINT), isFree)) return ScreenUtil::tileToWorld({x, y});
    }
  }
  return std::nullopt;
}

bool NPCManager::canPass(IsoPoint position) const {
  return std::ranges::all_of(cellsOf(ScreenUtil::worldToTile(position), NPCAvatar::FOOTPRINT), [&](CellPoint cell) {
    const auto things = map->getMapItemsAtGrid(cell);
    // An empty cell passes even outside the rooms. A cell with things on it passes only inside a
    // room, and only if each of them can be walked over.
    return things.empty() ||
           (map->houseModel().isPointInRoom(cell) && std::ranges::all_of(things, &MapItemBase::canPass));
  });
}

void NPCManager::showName(const PointerEvent& press) {
  auto* avatar = press.targetAs<NPCAvatar>();
  if (avatar->data().name().empty()) return;
  hideName();
  namedAvatar = avatar;
  nameBar = make<NPCNameBar>(avatar->data().name());
  map->mapInfo().addTipOnItem(nameBar.get(), avatar, {0, avatar->localBounds().y - nameBar->height()});
  service<Stage>().addEventListener(PointerEvent::PRESS, {this, &NPCManager::onPressAnywhere});
}

void NPCManager::onPressAnywhere(const PointerEvent& press) {
  // The press on the named avatar itself must not close the bar, or the tap that opened it could
  // do so at once.
  if (press.target() != namedAvatar.get()) hideName();
}

void NPCManager::hideName() {
  if (!nameBar) return;
  // The field is emptied first, while the exchanged reference keeps the bar alive until it is off
  // its parent.
  std::exchange(nameBar, nullptr)->removeFromParent();
  service<Stage>().removeEventListener(PointerEvent::PRESS, {this, &NPCManager::onPressAnywhere});
}

}  // namespace velmora
