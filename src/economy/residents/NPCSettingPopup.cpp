/*
 * Shows one resident at a time, with an editable name, beside tiles for the residents of the
 * current room and above a row of rooms. The mediator passes in the model once; the popup then
 * reads from it directly, but reports changes as events that the mediator turns into calls on the
 * model. The ids of the current room and resident say whom a typed name belongs to, so a pending
 * name has to be sent before either of them changes.
 */
#include "economy/residents/NPCSettingPopup.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/residents/NPCModel.h"
#include "economy/residents/NPCUnits.h"
#include "house/rooms/WorldModel.h"
#include "missions/MissionGuideMessage.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "shell/native/GAUtil.h"
#include "ui/asset/Asset.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int WIDTH = 740;
constexpr int HEIGHT = 567;
constexpr Rect PANEL{16, 80, 708, 315};
constexpr double ROOM_ROW_GAP = 10;
constexpr double SLIDE_SECONDS = 0.3;
constexpr int MAX_NAME_LENGTH = 11;

// Within the panel.
constexpr Rect BLOCK{21, 21, 275, 273};
// The block ends at 21 + 273 = 294, so the light's middle is at 218, the feet are at 236 and the
// name plate ends at 284.
constexpr double LIGHT_MIDDLE = BLOCK.bottom() - 76;
constexpr double FEET = BLOCK.bottom() - 58;
/// The picture has some air above the head.
constexpr double PORTRAIT_HEIGHT = 222;
constexpr double NAME_PLATE_BOTTOM = BLOCK.bottom() - 10;
constexpr double NAME_PLATE_PADDING = 15;
/// The plate's pencil, at its right end, which the name keeps clear of.
constexpr double PENCIL_WIDTH = 30;
// The first tile starts at 21 + 275 + 24 = 320 and the second, 76 + 14 further, at 410.
constexpr double TILES_X = BLOCK.right() + 24;
constexpr double TILE_STEP = NPCUnit::SIZE + 14;

}  // namespace

NPCSettingPopup::NPCSettingPopup() : NormalPopup(WIDTH, HEIGHT, Lang::getWord("npc", "title")) {}

GameTextField* NPCSettingPopup::nameLabel() const { return _nameLabel.get(); }

DisplayObject* NPCSettingPopup::namePlate() const { return _namePlate.get(); }

void NPCSettingPopup::createBG() {
  NormalPopup::createBG();
  backGround->front()->setSize(PANEL.width, PANEL.height);
  backGround->front()->moveTo(PANEL.topLeft());
}

void NPCSettingPopup::createContent() {
  roomRow = make<NPCSelectPanel>();
  // The row starts at 80 + 315 + 10 = 405 in the popup's own coordinates, as it is added to the
  // popup itself. The portrait and the tiles go into contentContainer and are placed within the
  // panel.
  DisplayUtil::add(roomRow.get(), this, WIDTH / 2.0, PANEL.bottom() + ROOM_ROW_GAP, Aligns::TOP);
  roomRow->unitSelected.add({this, &NPCSettingPopup::onRoomPressed});
  createPortrait();
  createTiles();
}

void NPCSettingPopup::createPortrait() {
  const double middle = BLOCK.center().x;
  const auto block = NineSliceBitmapFactory::getBlueLineOutBG();
  block->setSize(BLOCK.width, BLOCK.height);
  DisplayUtil::add(block.get(), contentContainer.get(), BLOCK.x, BLOCK.y);
  DisplayUtil::add(Asset::getBitmap("YellowLight").get(), contentContainer.get(), middle, LIGHT_MIDDLE, Aligns::CENTER);
  // Still without a picture, but added now so that it lies above the light and below the name
  // plate.
  portrait = contentContainer->addNew<Bitmap>();

  _namePlate = Asset::getBitmap("NPCNameBG");
  DisplayUtil::add(_namePlate.get(), contentContainer.get(), middle, NAME_PLATE_BOTTOM, Aligns::BOTTOM);
  // The pencil on the plate says that the name can be typed over, so a press on it gives the name the keyboard.
  _namePlate->setInputEnabled(true);
  _namePlate->setHandCursor(true);
  _namePlate->addEventListener(PointerEvent::PRESS, {this, &NPCSettingPopup::editName});
  // The padding on both sides and the pencil take 2 * 15 + 30 = 60 from the plate's width, so a
  // plate 200 wide would leave 140 for the name.
  _nameLabel = GameTextField::createFitted("", Config::STYLE().npcNameEditField(),
                                           _namePlate->width() - 2 * NAME_PLATE_PADDING - PENCIL_WIDTH);
  _nameLabel->setMaxChars(MAX_NAME_LENGTH);
  _nameLabel->addEventListener(Event::CHANGE, {this, &NPCSettingPopup::onNameEdited});
  // Moving the centre left by half the pencil's width puts the name in the middle of the space
  // that the pencil leaves.
  DisplayUtil::addTogether(_nameLabel.get(), _namePlate.get(), -PENCIL_WIDTH / 2, 0, Aligns::CENTER, Aligns::CENTER);
}

void NPCSettingPopup::createTiles() {
  double x = TILES_X;
  for (Ref<NPCUnit>& tile : tiles) {
    tile = contentContainer->addNew<NPCUnit>();
    tile->moveTo(std::exchange(x, x + TILE_STEP), BLOCK.y);
    tile->addEventListener(PointerEvent::PRESS, {this, &NPCSettingPopup::onTilePressed});
  }
}

void NPCSettingPopup::animateDisplay() {
  // These values are where the tween starts: the popup comes up from below the screen while it
  // fades in.
  Tween::from(this, SLIDE_SECONDS, {.y = Config::DEVICE().height(), .alpha = 0},
              {.onComplete = {this, &NPCSettingPopup::onDisplayComplete}});
}

// The mediator leaves with the popup, so it has to hear of the name first.
void NPCSettingPopup::hide() {
  sendPendingName();
  NormalPopup::hide();
}

void NPCSettingPopup::initialize(NPCModel* residents, std::span<NPCData* const> active) {
  model = residents;
  // The row needs its units before refresh, because showResident passes the resident on to the
  // unit of its room.
  roomRow->fill(active);
  if (active.empty()) return;
  _nameLabel->setEditable(true);
  _nameLabel->setInputEnabled(true);
  refresh(active.front()->roomId());
}

void NPCSettingPopup::refresh(const std::string& roomId) {
  // The portrait changes only with the room. Pressing the current room again keeps the resident
  // shown and just fills the tiles anew.
  if (std::exchange(_currentRoomId, roomId) != roomId) {
    if (NPCData* active = model->getActivedNPCData(roomId)) showResident(*active);
  }
  const auto owned = model->getOwnNPCs(roomId);
  // A room with one resident fills the first tile and clears the second.
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->fill(i < owned.size() ? owned[i].get() : nullptr);
  markCurrentTile();
}

void NPCSettingPopup::showResident(NPCData& resident) {
  _currentNPC = resident.id();
  _nameLabel->setPlainText(resident.name());
  portrait->setPicture(Asset::getBMD(resident.standResourceName()).get());
  // Shrinks a tall picture but never enlarges a small one: a height of 444 gives 0.5, a height of
  // 200 stays at 1.
  portrait->setScale(std::min(1.0, PORTRAIT_HEIGHT / portrait->localBounds().height));
  DisplayUtil::locate(portrait.get(), BLOCK.center().x, FEET, Aligns::BOTTOM);
  roomRow->updateNpcData(&resident);
}

void NPCSettingPopup::markCurrentTile() {
  for (const auto& tile : tiles) tile->setSelected(tile->data() != nullptr && tile->data()->id() == _currentNPC);
}

void NPCSettingPopup::sendPendingName() {
  // Taking the flag also clears it, so closing the popup after a switch does not send the same
  // name twice.
  if (!std::exchange(isNameChanged, false)) return;
  emit(NPCSettingEvent::CHANGE_NPC_NAME, _currentRoomId, _currentNPC, _nameLabel->text());
}

void NPCSettingPopup::editName() {
  if (_nameLabel->editable()) stage()->setFocus(_nameLabel.get());
}

void NPCSettingPopup::onNameEdited() {
  isNameChanged = true;
  // The row follows each change at once, while the model gets the name only when sendPendingName
  // runs.
  roomRow->updateName(_currentRoomId, _nameLabel->text());
  GAUtil::logEvent("npcname", {"npcid:" + _currentNPC});
}

void NPCSettingPopup::onTilePressed(const PointerEvent& press) {
  NPCData* resident = press.targetAs<NPCUnit>()->data();
  if (resident == nullptr) return;
  // Must come before showResident, which replaces the id that the name is sent with. It also lets
  // the model take the name before it is read again; otherwise a press on the tile of the resident
  // being named would bring back the old name.
  sendPendingName();
  showResident(*resident);
  markCurrentTile();
  // By now the id is that of the pressed resident. A press on the active one is sent too, and the
  // model ignores it.
  emit(NPCSettingEvent::CHANGE_ACTIVED_NPC, _currentRoomId, _currentNPC, _nameLabel->text());
  GAUtil::logEvent("npc", {"npcid:" + _currentNPC});
}

void NPCSettingPopup::onRoomPressed(const ValueChangedSignal<>& room) {
  // The name still belongs to the room being left, whose id refresh overwrites.
  sendPendingName();
  refresh(room.value());
}

void NPCSettingPopupMediator::onRegister() {
  auto active = residents->getActiveNPCs();
  // Rooms stand in the order of their build index, and a room that the home does not know counts
  // as 0. Indexes 3, 1 and an unknown room come out as unknown, 1, 3; equal ones keep the model's
  // order.
  std::ranges::stable_sort(active, {}, [this](const NPCData* resident) {
    const RoomData* room = world->home().getRoom(resident->roomId());
    return room != nullptr ? room->buildIndex : 0;
  });
  view->initialize(residents, active);

  addEventListener(view, NPCSettingEvent::CHANGE_NPC_NAME, {this, &NPCSettingPopupMediator::rename});
  addEventListener(view, NPCSettingEvent::CHANGE_ACTIVED_NPC, {this, &NPCSettingPopupMediator::activate});
  addSignalListenerOnce(view->displayCompleted, {this, &NPCSettingPopupMediator::announceShown});
}

void NPCSettingPopupMediator::rename(const NPCSettingEvent& event) {
  residents->changeNPCName(event.roomId, event.npcId, event.npcName);
}

// The name in the event is not needed here, since a changed one has already arrived in an event of
// its own.
void NPCSettingPopupMediator::activate(const NPCSettingEvent& event) {
  residents->changeActivedNPC(event.roomId, event.npcId);
}

void NPCSettingPopupMediator::announceShown() { dispatchMessage(MissionGuideMessage::NPC_SETTING_SHOW); }

}  // namespace velmora
