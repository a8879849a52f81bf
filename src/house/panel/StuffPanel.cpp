/*
 * Moves the sheet between three places: below the screen, fully up, and lowered so that the
 * category tabs remain. The minimized flag guards both directions, so a repeated call starts no
 * second slide. Apart from that, the upper part with the tabs slides within the sheet whenever the
 * tab changes, and sinks when a category has no sub-categories. The two movements are added up,
 * which is why lowering the sheet has to look at the current sub-category.
 */
#include "house/panel/StuffPanel.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "base/utils/DrawUtil.h"
#include "config/Config.h"
#include "config/ItemVO.h"
#include "house/panel/StuffPanelItemList.h"
#include "houseview/item/ItemData.h"
#include "platform/tween/Tween.h"
#include "ui/asset/ItemIcon.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/AssetButton.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int PANEL_HEIGHT = 372;
// At rest the sheet's 372 pixels end exactly at the lower edge of the design height.
constexpr int PANEL_POS_Y = DeviceConfig::ORIGIN_HEIGHT - PANEL_HEIGHT;
constexpr int PANEL_MINIMIZE_DIST = 307;
/// How far the tabs sink when there are no sub-categories to show.
constexpr int TAB_MINIMIZE_DIST = 65;
constexpr int BOTTOM_HEIGHT = 220;
constexpr Point LIST_POSITION{20, 7};
constexpr int CLOSE_MARGIN = 6;
constexpr int CLOSE_ABOVE_TABS = -75;
constexpr double SLIDE_SECONDS = 0.3;
constexpr double TAB_SLIDE_SECONDS = 0.2;
constexpr double HELD_ICON_SIZE = 44;
constexpr double HELD_PADDING = 10;
constexpr double HELD_HEIGHT = HELD_ICON_SIZE + 2 * HELD_PADDING;
/// Between the held mark and the tabs beneath it.
constexpr double HELD_GAP = 8;
constexpr double HELD_TEXT_WIDTH = 560;

/// Each kind of thing is put down on its own part of the house, and the note says which.
std::string_view heldNoteKey(const ItemVO& held) {
  // The sub-category is looked at before canPutOnWall(), so wall coverings get their own note
  // rather than the one for things that hang.
  if (held.subCate() == "floor") return "held_floor";
  if (held.subCate() == "wall") return "held_paper";
  return held.canPutOnWall() ? "held_hang" : "held";
}

}  // namespace

StuffPanel::StuffPanel()
    : topPanel(addNew<Sprite>()),
      _cateTabBar(topPanel->addNew<StuffPanelTabBar>()),
      _closeButton(make<AssetButton>("StuffPanelCloseButton")),
      _itemList(make<StuffPanelItemList>()) {
  const int width = Config::DEVICE().width();
  DisplayUtil::add(_closeButton.get(), topPanel.get(), width - CLOSE_MARGIN, 0, Aligns::TOP_RIGHT);

  auto bottomPanel = addNew<Sprite>();
  // Read once the tab bar and the close button are in, since their bounds decide where the card
  // strip begins.
  bottomPanel->setY(topPanel->localBounds().bottom());
  const auto background = NineSliceBitmapFactory::getStuffPanelBottomBG();
  background->setSize(width, BOTTOM_HEIGHT);
  bottomPanel->addChild(background.get());
  DisplayUtil::add(_itemList.get(), bottomPanel.get(), LIST_POSITION.x, LIST_POSITION.y);

  heldMark = topPanel->addNew<Sprite>();
  heldMark->setName("HeldMark");
  // The mark only informs, so it takes no presses.
  heldMark->setInteractive(false);
  heldMark->setVisible(false);

  // Wherever the bar is pressed, a lowered sheet comes up; on a raised one the flag makes this do
  // nothing.
  _cateTabBar->addEventListener(PointerEvent::PRESS, {this, &StuffPanel::maximizePanel});
  changed().add({this, &StuffPanel::slideTabStrip});
}

void StuffPanel::open() {
  if (_isOpened) return;
  setVisible(true);
  // Claims to be lowered, because maximizePanel() returns at once for a sheet that counts as up.
  minimized = true;
  maximizePanel();
  _isOpened = true;
}

void StuffPanel::maximizePanel() {
  if (!std::exchange(minimized, false)) return;
  // A slide down still under way would go on pulling at y against the new one.
  Tween::killTweensOf(this);
  // The rise begins below the screen even when the sheet was only lowered to its tabs.
  setY(DeviceConfig::ORIGIN_HEIGHT);
  Tween::to(this, SLIDE_SECONDS, {.y = PANEL_POS_Y}, {.onComplete = {this, [this] { opendSignal.dispatch(); }}});
  maxPanelSignal.dispatch();
}

// A slide up that is still under way runs out underneath this one, since guides wait for its signal.
void StuffPanel::minimizePanel() {
  // The order matters: while lowering is switched off, the flag must stay untouched, or a sheet
  // that is up would count as lowered.
  if (!_panelMinimizeEnabled || std::exchange(minimized, true)) return;
  // The category tabs come to rest at the same height either way: 307 down with the tabs at 0, or
  // 242 down with the tabs already sunk by 65.
  Tween::to(this, SLIDE_SECONDS,
            {.y = PANEL_POS_Y + PANEL_MINIMIZE_DIST - (currentSubCate().empty() ? TAB_MINIMIZE_DIST : 0)});
}

void StuffPanel::fillCates(std::vector<std::string> cates) {
  _cateTabBar->fillCates(std::move(cates));
  // Storage is the last tab, so its right edge tells whether the row runs under the close button,
  // which then moves up above the tabs.
  const DisplayObject* lastTab = _cateTabBar->getTabItem(STORAGE_CATE);
  if (lastTab != nullptr && lastTab->boundsIn(topPanel.get()).right() > _closeButton->x())
    _closeButton->setY(CLOSE_ABOVE_TABS);
}

void StuffPanel::fillItems(std::vector<Ref<ItemData>> items, int level) {
  _itemList->fillItems(std::move(items), level);
}

void StuffPanel::updateLockStatus(int level) { _itemList->updateLockStatus(level); }

void StuffPanel::switchTab(const std::string& cate, const std::string& subCate) {
  maximizePanel();
  _cateTabBar->switchTab(cate, subCate);
}

ItemUnit* StuffPanel::switchToBuildItem() {
  // The change of tab is what gets the list filled, so it has to come before the search for a
  // card.
  switchTab("furniture", "bed");
  return _itemList->moveToBuildItem();
}

StuffPanelItemList& StuffPanel::itemList() const { return *_itemList; }

AssetButton& StuffPanel::closeButton() const { return *_closeButton; }

// A card of the thing, in small, with a word on how to put it down, so that a purchase never seems lost.
void StuffPanel::showHeld(const ItemVO* held) {
  // Clears the previous thing first, so repeated calls do not pile up and null leaves the mark
  // empty.
  heldMark->removeChildren();
  heldMark->setVisible(held != nullptr);
  if (held == nullptr) return;
  const auto note = make<GameTextField>(Lang::getWord("stuffPanel", heldNoteKey(*held), held->name()),
                                        Config::STYLE().unitItemName());
  // One line, as wide as it needs; a long name shrinks the text to fit.
  note->setShrinkToFit(true);
  // Measured at the full 560 first, then cut down to the size of the text, so that the mark is no
  // wider than its words.
  note->setSize(HELD_TEXT_WIDTH, HELD_ICON_SIZE);
  note->setSize(std::min(note->textWidth(), HELD_TEXT_WIDTH) + 2 * TextField::GUTTER,
                note->textHeight() + 2 * TextField::GUTTER);
  // Padding before the icon, between icon and note, and at the end: a note 200 wide gives 30 + 44
  // + 200 = 274.
  const double width = 3 * HELD_PADDING + HELD_ICON_SIZE + note->width();
  heldMark->addChild(
      DrawUtil::createAndFillRoundRect(Palette::CREAM, width, HELD_HEIGHT, 1.0, static_cast<int>(HELD_HEIGHT / 2))
          .get());
  const auto frame = make<Shape>();
  frame->graphics().drawRoundRect({0, 0, width, HELD_HEIGHT}, HELD_HEIGHT / 2, std::nullopt,
                                  Stroke{.color = Palette::CORAL, .width = 3});
  heldMark->addChild(frame.get());
  DisplayUtil::add(make<ItemIcon>(held->gid(), HELD_ICON_SIZE).get(), heldMark.get(), HELD_PADDING + HELD_ICON_SIZE / 2,
                   HELD_HEIGHT / 2, Aligns::CENTER);
  DisplayUtil::add(note.get(), heldMark.get(), 2 * HELD_PADDING + HELD_ICON_SIZE, HELD_HEIGHT / 2, Aligns::LEFT);
  // The y is -64 - 8 = -72 from the tabs' top; as a child of the upper part the mark sinks and
  // rises with them.
  heldMark->moveTo(LIST_POSITION.x, -HELD_HEIGHT - HELD_GAP);
}

void StuffPanel::slideTabStrip() {
  // Quick changes of tab would otherwise leave two slides pulling in different directions.
  Tween::killTweensOf(topPanel.get());
  Tween::to(topPanel.get(), TAB_SLIDE_SECONDS, {.y = currentSubCate().empty() ? TAB_MINIMIZE_DIST : 0});
}

}  // namespace velmora
