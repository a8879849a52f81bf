#include "house/panel/StuffPanel.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "house/panel/StuffPanelItemList.h"
#include "platform/tween/Tween.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/AssetButton.h"

namespace velmora {
namespace {

constexpr int PANEL_HEIGHT = 372;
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

}  // namespace

StuffPanel::StuffPanel()
    : topPanel(addNew<Sprite>()),
      _cateTabBar(topPanel->addNew<StuffPanelTabBar>()),
      _closeButton(make<AssetButton>("StuffPanelCloseButton")),
      _itemList(make<StuffPanelItemList>()) {
  const int width = Config::DEVICE().width();
  DisplayUtil::add(_closeButton, topPanel, width - CLOSE_MARGIN, 0, Aligns::TOP_RIGHT);

  auto* bottomPanel = addNew<Sprite>();
  bottomPanel->setY(topPanel->localBounds().bottom());
  const auto background = NineSliceBitmapFactory::getStuffPanelBottomBG();
  background->setSize(width, BOTTOM_HEIGHT);
  bottomPanel->addChild(background);
  DisplayUtil::add(_itemList, bottomPanel, LIST_POSITION.x, LIST_POSITION.y);

  _cateTabBar->addEventListener(PointerEvent::PRESS, {this, &StuffPanel::maximizePanel});
  changed().add({this, &StuffPanel::slideTabStrip});
}

void StuffPanel::open() {
  if (_isOpened) return;
  setVisible(true);
  minimized = true;
  maximizePanel();
  _isOpened = true;
}

void StuffPanel::maximizePanel() {
  if (!std::exchange(minimized, false)) return;
  Tween::killTweensOf(this);
  setY(DeviceConfig::ORIGIN_HEIGHT);
  Tween::to(this, SLIDE_SECONDS, {.y = PANEL_POS_Y}, {.onComplete = {this, [this] { opendSignal.dispatch(); }}});
  maxPanelSignal.dispatch();
}

// A slide up that is still under way runs out underneath this one, since guides wait for its signal.
void StuffPanel::minimizePanel() {
  if (!_panelMinimizeEnabled || std::exchange(minimized, true)) return;
  Tween::to(this, SLIDE_SECONDS,
            {.y = PANEL_POS_Y + PANEL_MINIMIZE_DIST - (currentSubCate().empty() ? TAB_MINIMIZE_DIST : 0)});
}

void StuffPanel::fillCates(std::vector<std::string> cates) {
  _cateTabBar->fillCates(std::move(cates));
  const DisplayObject* lastTab = _cateTabBar->getTabItem(STORAGE_CATE);
  if (lastTab != nullptr && lastTab->boundsIn(topPanel).right() > _closeButton->x())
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
  switchTab("furniture", "bed");
  return _itemList->moveToBuildItem();
}

StuffPanelItemList& StuffPanel::itemList() const { return *_itemList; }

AssetButton& StuffPanel::closeButton() const { return *_closeButton; }

void StuffPanel::slideTabStrip() {
  Tween::killTweensOf(topPanel);
  Tween::to(topPanel, TAB_SLIDE_SECONDS, {.y = currentSubCate().empty() ? TAB_MINIMIZE_DIST : 0});
}

}  // namespace velmora
