// The sheet that slides up while the player decorates: the shop's tabs and the storage over a strip of cards. It slides
// down to its category tabs to make room for the map.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "house/panel/StuffPanelTabBar.h"

namespace velmora {

class AssetButton;
class ItemData;
class ItemVO;
class ItemUnit;
class StuffPanelItemList;

class StuffPanel final : public Sprite {
 public:
  static constexpr const char* STORAGE_CATE = "storage";

  /// When it starts to slide up, and when it has arrived.
  Signal maxPanelSignal{this};
  Signal opendSignal{this};

  StuffPanel();

  /// The head-up display puts the sheet on the screen and takes it off.
  void open();
  void close() { _isOpened = false; }
  bool isOpened() const { return _isOpened; }

  void maximizePanel();
  void minimizePanel();
  /// Guides switch it off to keep the sheet up.
  bool panelMinimizeEnabled() const { return _panelMinimizeEnabled; }
  void setPanelMinimizeEnabled(bool enabled) { _panelMinimizeEnabled = enabled; }

  void fillCates(std::vector<std::string> cates);
  void fillItems(std::vector<Ref<ItemData>> items, int level);
  void updateLockStatus(int level);
  /// Also brings the sheet up.
  void switchTab(const std::string& cate, const std::string& subCate = {});
  /// Shows the first bed that is built from parts, and answers its card; null when there is none.
  ItemUnit* switchToBuildItem();
  DisplayObject* getSubtabItem(const std::string& subCate) const { return _cateTabBar->getSubtabItem(subCate); }
  StuffPanelTabChangedSignal& changed() const { return _cateTabBar->changed; }
  const std::string& currentCate() const { return changed().cate(); }
  const std::string& currentSubCate() const { return changed().subCate(); }

  /// Shows, above the tabs, what the player holds and has still to put down; nothing for null.
  void showHeld(const ItemVO* held);

  StuffPanelTabBar& cateTabBar() const { return *_cateTabBar; }
  StuffPanelItemList& itemList() const;
  AssetButton& closeButton() const;

 private:
  void slideTabStrip();

  Ref<Sprite> topPanel;
  Ref<StuffPanelTabBar> _cateTabBar;
  Ref<AssetButton> _closeButton;
  Ref<StuffPanelItemList> _itemList;
  Ref<Sprite> heldMark;
  bool _isOpened = false;
  bool _panelMinimizeEnabled = true;
  bool minimized = false;
  FrameworkViewActivator activator{this};
};

/// Asks for the panel to be opened on the tab of a catalogue item.
class StuffPanelEvent final : public Event {
 public:
  static constexpr EventType<StuffPanelEvent> OPEN_STUFF_PANEL{"openStuffPanel"};

  StuffPanelEvent(EventType<StuffPanelEvent> type, std::string gid, Bubbles bubbles = Bubbles::NO)
      : Event(type, bubbles), gid(std::move(gid)) {}

  const std::string gid;
};

}  // namespace velmora
