/*
 * Keeps two rows of tabs, categories above and the sub-categories of the selected one below, and
 * turns a selection into one signal carrying both names. Selecting a category rebuilds the lower
 * row and selects its first tab, and it is that second selection which sends the signal; a
 * category without sub-categories sends it directly with an empty name. The tab groups know only
 * indices, so the order of tabs must match the order of the name lists.
 */
#include "house/panel/StuffPanelTabBar.h"

#include "base/layout/LineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Asset.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/tab/TabGroup.h"

namespace velmora {
namespace {

// The band covers 66 to 154. Category tabs begin above it at 0, and sub-category tabs lie within
// it, from 84 to 144.
constexpr int BAND_TOP = 66;
constexpr int BAND_HEIGHT = 88;
constexpr Point CATE_ROW{20, 0};
constexpr Point SUB_CATE_ROW{60, 84};
constexpr int SUB_CATE_WIDTH = 80;
constexpr int SUB_CATE_HEIGHT = 60;

/// An icon centred on a background, with one look for each state.
class PictureTab : public ITabButton {
 public:
  struct Look {
    Ref<Picture> background;
    Ref<Picture> icon;
  };

  // The parameters hide the members of the same name and have been moved from by the time the
  // pictures are needed, hence this->normal. It also relies on the looks being declared before the
  // bitmaps.
  PictureTab(const std::string& name, Look normal, Look selected)
      : normal(std::move(normal)),
        selected(std::move(selected)),
        background(addNew<Bitmap>(this->normal.background.get())),
        icon(addNew<Bitmap>(this->normal.icon.get())) {
    setName(name);
    // Centred once, by the normal look; setSelected() swaps pictures without moving anything, so
    // both looks should share their sizes.
    DisplayUtil::center(icon.get(), background->width() / 2, background->height() / 2);
  }

  void setSelected(bool isSelected) final {
    background->setPicture((isSelected ? selected : normal).background.get());
    icon->setPicture((isSelected ? selected : normal).icon.get());
  }

 private:
  Look normal;
  Look selected;
  Ref<Bitmap> background;
  Ref<Bitmap> icon;
};

class ItemCateTabButton final : public PictureTab {
 public:
  // The icon is the same in both states, and only the background shows the selection.
  explicit ItemCateTabButton(const std::string& cate)
      : PictureTab(cate, {Asset::getBMD("ItemCateTab"), Asset::getBMD(cate)},
                   {Asset::getBMD("ItemCateTab_selected"), Asset::getBMD(cate)}) {}
};

/// Stretched once for all tabs.
struct SubCateBackgrounds {
  static constexpr bool MADE_ON_FIRST_USE = true;
  static Ref<Picture> stretch(NineSliceBitmap* slices) {
    return NineSliceBitmapFactory::transferNineSliceBitmap(slices, SUB_CATE_WIDTH, SUB_CATE_HEIGHT);
  }

  Ref<Picture> normal = stretch(NineSliceBitmapFactory::getItemSubCateTabBG().get());
  Ref<Picture> selected = stretch(NineSliceBitmapFactory::getItemSubCateTabSelectedBG().get());
};

class ItemSubCateTabButton final : public PictureTab {
 public:
  // The icons follow a naming rule: "bed" needs the pictures SubCate_bed and SubCate_bed_press.
  explicit ItemSubCateTabButton(const std::string& subCate)
      : PictureTab(subCate, {service<SubCateBackgrounds>().normal, Asset::getBMD("SubCate_" + subCate)},
                   {service<SubCateBackgrounds>().selected, Asset::getBMD("SubCate_" + subCate + "_press")}) {}
};

Ref<TabGroup> addTabRow(Sprite& bar, Point position, double gap) {
  auto row = bar.addNew<Sprite>();
  row->moveTo(position);
  return make<TabGroup>(make<HLineLayout>(row.get(), LayoutOptions{.horizontalGap = gap}));
}

/// -1 when it is not there.
int indexOf(std::span<const std::string> names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

}  // namespace

StuffPanelTabBar::StuffPanelTabBar() {
  const auto band = NineSliceBitmapFactory::getStuffPanelTabBarBG();
  band->setSize(Config::DEVICE().width(), BAND_HEIGHT);
  // Added before the rows, so that the tabs are drawn over the band.
  DisplayUtil::add(band.get(), this, 0, BAND_TOP);
  cateGroup = addTabRow(*this, CATE_ROW, 1);
  subCateGroup = addTabRow(*this, SUB_CATE_ROW, 10);
  // Connected before there are any tabs, so that the selection made in fillCates() is already
  // heard.
  cateGroup->changed.add({this, &StuffPanelTabBar::onCateSelected});
  subCateGroup->changed.add({this, &StuffPanelTabBar::onSubCateSelected});
}

void StuffPanelTabBar::fillCates(std::vector<std::string> cates) {
  // Stored before a tab is selected, because the handler looks up the selected name in this list.
  cateList = std::move(cates);
  for (const std::string& cate : cateList) cateGroup->addTab(make<ItemCateTabButton>(cate).get());
  cateGroup->layout();
  cateGroup->selectByIndex(0);
}

void StuffPanelTabBar::switchTab(const std::string& cate, const std::string& subCate) {
  // An unknown category gives -1, which is raised to 0, the first tab.
  cateGroup->selectByIndex(std::max(indexOf(cateList, cate), 0));
  const auto subCates = Config::ITEM_CATES().getSubCates(selectedCate());
  // Looked up after the category is selected, as the lower row now belongs to it. An unknown name
  // falls back to the first tab; an empty one keeps what is selected. Listeners may hear of the
  // first sub-category before the one asked for.
  if (!subCate.empty() && !subCates.empty()) subCateGroup->selectByIndex(std::max(indexOf(subCates, subCate), 0));
}

DisplayObject* StuffPanelTabBar::getTabItem(const std::string& cate) const {
  return cateGroup->getTab(indexOf(cateList, cate));
}

DisplayObject* StuffPanelTabBar::getSubtabItem(const std::string& subCate) const {
  const auto found = subCateButtonMap.find(subCate);
  return found != subCateButtonMap.end() ? found->second.get() : nullptr;
}

// Needs a selected tab: at() throws std::out_of_range for an index outside the list, as it would
// before fillCates().
const std::string& StuffPanelTabBar::selectedCate() const { return cateList.at(cateGroup->selectedIndex()); }

void StuffPanelTabBar::onCateSelected() {
  // Tabs of the category just left would otherwise stay in the row and shift the indices.
  subCateGroup->clear();
  const auto subCates = Config::ITEM_CATES().getSubCates(selectedCate());
  // The empty sub-category is what makes the panel sink its tab strip.
  if (subCates.empty()) return changed.dispatch(selectedCate(), {});
  for (const std::string& subCate : subCates) {
    const auto tab = make<ItemSubCateTabButton>(subCate);
    subCateGroup->addTab(tab.get());
    subCateButtonMap[subCate] = tab;
  }
  subCateGroup->layout();
  // Sends no signal here, since onSubCateSelected() does so for the tab selected by this call.
  subCateGroup->selectByIndex(0);
}

void StuffPanelTabBar::onSubCateSelected() {
  // The tabs were added in the order of this list, so the tab's index also finds its name.
  changed.dispatch(selectedCate(), Config::ITEM_CATES().getSubCates(selectedCate())[subCateGroup->selectedIndex()]);
}

}  // namespace velmora
