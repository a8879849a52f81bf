// The upper band of the stuff panel: a row of category tabs over the sub-category tabs of the selected one. Each tab is
// named after its category or sub-category.
#pragma once

#include <map>

#include "base/signals/Signal.h"
#include "platform/display/Sprite.h"

namespace velmora {

class TabGroup;

class StuffPanelTabChangedSignal final : public SignalOf<StuffPanelTabChangedSignal> {
 public:
  using SignalOf::SignalOf;

  void dispatch(std::string cate, std::string subCate) {
    _cate = std::move(cate);
    _subCate = std::move(subCate);
    callListeners();
  }

  const std::string& cate() const { return _cate; }
  /// Empty for a category without sub-categories.
  const std::string& subCate() const { return _subCate; }

 private:
  std::string _cate;
  std::string _subCate;
};

class StuffPanelTabBar final : public Sprite {
 public:
  /// Once for each change of category, with its first sub-category, and for each change of sub-category.
  StuffPanelTabChangedSignal changed{this};

  StuffPanelTabBar();

  /// Selects the first.
  void fillCates(std::vector<std::string> cates);
  /// A name that it does not know stands for the first tab.
  void switchTab(const std::string& cate, const std::string& subCate = {});
  /// Null for an unknown name.
  DisplayObject* getTabItem(const std::string& cate) const;
  /// The tab last made for that name, which may no longer be shown.
  DisplayObject* getSubtabItem(const std::string& subCate) const;

 private:
  const std::string& selectedCate() const;
  void onCateSelected();
  void onSubCateSelected();

  Ref<TabGroup> cateGroup;
  Ref<TabGroup> subCateGroup;
  std::vector<std::string> cateList;
  std::map<std::string, Ref<DisplayObject>> subCateButtonMap;
};

}  // namespace velmora
