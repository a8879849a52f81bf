/*
 * Draws what can be pressed in the residents popup, on a common lit frame that is redrawn when its
 * selection changes. A tile shows the resident it is given and leaves selection and presses to its
 * owner. The panel builds one unit for each active resident, moves the selection among them itself
 * and reports a press as a room id. Later changes reach a unit through the panel, which finds it
 * by room.
 */
#include "economy/residents/NPCUnits.h"

#include "base/controls/Icon.h"
#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double LIGHT_MARGIN = 5;
constexpr double PORTRAIT_SIZE = 65;
/// Below the room's name.
constexpr Rect ROOM_BOX{0, 22, NPCSelectorUnit::WIDTH, 103};
constexpr double SILHOUETTE_SCALE = 0.4;
constexpr double NAME_WIDTH = NPCSelectorUnit::WIDTH - 6;
// The box ends at 22 + 103 = 125, so the name is centred at 110, over the lower part of the
// silhouette's box.
constexpr double NAME_MIDDLE = ROOM_BOX.bottom() - 15;
/// A long name shrinks only this far, and beyond it loses its end, so that it stays readable.
constexpr double MIN_NAME_SCALE = 0.7;
constexpr double ROW_HEIGHT = 141;
constexpr Point ROW_MARGIN{10, 7};
// Units start at 10, 96, 182 and so on. Eight of them end at 10 + 8 * 86 - 2 = 696, which leaves
// the same margin of 10 within the panel's 706.
constexpr double ROOM_STEP = NPCSelectorUnit::WIDTH + 2;

}  // namespace

// Draws at once, because setSelected(false) on a new spotlight finds no change and would draw
// nothing.
NPCSpotlight::NPCSpotlight(const Rect& box) : box(box), background(addNew<Sprite>()) { drawBackground(); }

void NPCSpotlight::setSelected(bool selected) {
  if (std::exchange(_selected, selected) != selected) drawBackground();
}

void NPCSpotlight::drawBackground() {
  const auto frame =
      _selected ? NineSliceBitmapFactory::getYellowLineOutBG() : NineSliceBitmapFactory::getBlueLineOutBG();
  frame->setSize(box.width, box.height);
  // Only the contents are replaced. The sprite itself keeps its place at the back, so a new frame
  // does not cover the picture or the name that a subclass has added.
  background->removeChildren();
  DisplayUtil::add(frame.get(), background.get(), box.x, box.y);
  DisplayUtil::addTogether(Asset::getBitmap(_selected ? "SmallYellowLight" : "BlueLight").get(), frame.get(), 0,
                           -LIGHT_MARGIN, Aligns::BOTTOM, Aligns::BOTTOM);
}

NPCUnit::NPCUnit() : NPCSpotlight({0, 0, SIZE, SIZE}) { fill(nullptr); }

void NPCUnit::fill(NPCData* resident) {
  _data = share(resident);
  removeChild(picture.get());
  if (resident == nullptr) return;
  picture = make<Icon>(resident->standResourceName(), PORTRAIT_SIZE);
  DisplayUtil::add(picture.get(), this, SIZE / 2, SIZE / 2, Aligns::CENTER);
}

NPCSelectorUnit::NPCSelectorUnit(NPCData* resident)
    : NPCSpotlight(ROOM_BOX),
      resident(share(resident)),
      silhouette(addNew<Bitmap>()),
      nameField(GameTextField::createLabel("", Config::STYLE().npcName())) {
  // Written once, since the panel gives a unit only residents of its own room.
  const auto roomName =
      GameTextField::createFitted(Lang::getWord("roomName", roomId()), Config::STYLE().npcRoomName(), WIDTH);
  DisplayUtil::add(roomName.get(), this, 0, ROOM_BOX.y, Aligns::BOTTOM_LEFT);
  // Added after the silhouette so that the name is drawn over it.
  addChild(nameField.get());
  silhouette->setScale(SILHOUETTE_SCALE);
  DisplayUtil::setColor(silhouette.get(), Palette::TEAL);
  showResident();
}

void NPCSelectorUnit::refresh(NPCData* active) {
  if (active->id() == resident->id()) return;
  resident = share(active);
  showResident();
}

// Fits a name in two steps: first it cuts characters until the smallest allowed scale would do,
// then it picks the scale. With 78 to fill, a name 100 wide stays whole and is scaled to 0.78,
// while one 120 wide would still take 84 at 0.7 and is cut.
void NPCSelectorUnit::updateName(const std::string& name) {
  std::string shown = name;
  nameField->setPlainText(shown);
  while (nameField->localBounds().width * MIN_NAME_SCALE > NAME_WIDTH && !shown.empty()) {
    // Drops the last character, whatever the number of its bytes.
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
    // The loop above has removed the continuation bytes, and this takes the byte that leads them.
    // For "é", C3 A9 in UTF-8, the loop drops A9 and this drops C3; a plain letter goes in this
    // step alone.
    if (!shown.empty()) shown.pop_back();
    nameField->setPlainText(shown + "…");
  }
  // A short name is not enlarged, and a width of 0 gives infinity, which the minimum turns into 1.
  nameField->setScale(std::min(1.0, NAME_WIDTH / nameField->localBounds().width));
  // Centred last, because the scale changes the width.
  DisplayUtil::center(nameField.get(), WIDTH / 2, NAME_MIDDLE);
}

void NPCSelectorUnit::showResident() {
  silhouette->setPicture(Asset::getBMD(resident->standResourceName()).get());
  DisplayUtil::center(silhouette.get(), ROOM_BOX.center().x, ROOM_BOX.center().y);
  updateName(resident->name());
}

NPCSelectPanel::NPCSelectPanel() {
  const auto background = NineSliceBitmapFactory::getPopupFront();
  background->setSize(WIDTH, ROW_HEIGHT);
  addChild(background.get());
}

void NPCSelectPanel::fill(std::span<NPCData* const> residents) {
  for (NPCData* resident : residents) {
    auto unit = addNew<NPCSelectorUnit>(resident);
    // The position and the selection both read the list before the new unit joins it: the first
    // unit sees 0 others, stands at 10 and is selected, the second stands at 96 and is not.
    unit->moveTo(ROW_MARGIN.x + static_cast<double>(units.size()) * ROOM_STEP, ROW_MARGIN.y);
    unit->setSelected(units.empty());
    unit->addEventListener(PointerEvent::PRESS, {this, &NPCSelectPanel::onUnitPressed});
    units.emplace_back(unit);
  }
}

void NPCSelectPanel::selectUnit(const NPCSelectorUnit* chosen) {
  // One pass clears the old choice and marks the new one, and units whose state stays the same are
  // not redrawn.
  for (const auto& unit : units) unit->setSelected(unit == chosen);
}

void NPCSelectPanel::updateNpcData(NPCData* resident) {
  // A resident whose room has no unit in the row is ignored.
  if (auto* unit = unitOf(resident->roomId())) unit->refresh(resident);
}

void NPCSelectPanel::updateName(const std::string& roomId, const std::string& name) {
  if (auto* unit = unitOf(roomId)) unit->updateName(name);
}

NPCSelectorUnit* NPCSelectPanel::unitOf(const std::string& roomId) const {
  const auto found = std::ranges::find_if(units, [&](const auto& unit) { return unit->roomId() == roomId; });
  return found != units.end() ? found->get() : nullptr;
}

void NPCSelectPanel::onUnitPressed(const PointerEvent& press) {
  const auto* unit = press.targetAs<NPCSelectorUnit>();
  selectUnit(unit);
  unitSelected.dispatch(unit->roomId());
}

}  // namespace velmora
