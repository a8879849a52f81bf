/*
 * Pairs the symbols of the stretchable backgrounds with the slice grids that suit them. The named
 * getters go through getNineSliceBitmap(). A grid is {x, y, width, height} in the source's pixels:
 * what lies left of x and above y keeps its size, as does what lies beyond the centre.
 */
#include "ui/bitmap/NineSliceBitmapFactory.h"

#include "base/common/AssetSymbol.h"

namespace velmora::NineSliceBitmapFactory {

Ref<NineSliceBitmap> getNineSliceBitmap(std::string_view symbol, const PixelRect& grid) {
  const auto picture = AssetSymbol::getPicture(symbol);
  // A missing picture is replaced by one just large enough for the grid, 31 by 96 for {30, 95, 1,
  // 1}, so that setSliceGrid() does not throw. A picture that exists but is smaller than its grid
  // still does.
  auto bitmap = make<NineSliceBitmap>((picture ? picture : make<Picture>(grid.right(), grid.bottom())).get());
  bitmap->setSliceGrid(grid);
  return bitmap;
}

Ref<Picture> transferNineSliceBitmap(NineSliceBitmap* bitmap, int width, int height) {
  // This resizes the caller's bitmap as well. The result can be larger than asked, since setSize()
  // stops at the corners, and at natural size it is the shared source, so it must not be drawn
  // into.
  bitmap->setSize(width, height);
  return share(bitmap->picture());
}

// The top 95 pixels never stretch, so this back cannot become less than 95 high.
Ref<NineSliceBitmap> getPopupBack() { return getNineSliceBitmap("Popup_back", {30, 95, 1, 1}); }
Ref<NineSliceBitmap> getPopupMinBack() { return getNineSliceBitmap("Popup_min_back", {30, 72, 1, 1}); }
Ref<NineSliceBitmap> getYellowPopupBack() { return getNineSliceBitmap("YellowPopup_back", {30, 95, 1, 1}); }
Ref<NineSliceBitmap> getYellowPopupMinBack() { return getNineSliceBitmap("YellowPopup_min_back", {30, 30, 1, 1}); }
Ref<NineSliceBitmap> getPopupFront() { return getNineSliceBitmap("Popup_front", {26, 14, 1, 1}); }
Ref<NineSliceBitmap> getYellowPopupFront() { return getNineSliceBitmap("YellowPopup_front", {20, 18, 1, 1}); }
Ref<NineSliceBitmap> getButtonGreen() { return getNineSliceBitmap("ButtonGreen", {19, 16, 1, 1}); }
// Here a centre of 10 by 10 stretches, not a single pixel.
Ref<NineSliceBitmap> getButtonBlue() { return getNineSliceBitmap("ButtonBlue", {15, 20, 10, 10}); }
Ref<NineSliceBitmap> getButtonOrange() { return getNineSliceBitmap("ButtonOrange", {39, 24, 1, 1}); }
Ref<NineSliceBitmap> getButtonGray() { return getNineSliceBitmap("ButtonGray", {15, 20, 10, 10}); }
// The centre runs from 14 to 56 across and from 23 to 47 down, so the picture must be at least 56
// by 47.
Ref<NineSliceBitmap> getSilverButtonBG() { return getNineSliceBitmap("ButtonSilver", {14, 23, 42, 24}); }
// With y at 0 there is no fixed top row: the first 88 pixels stretch in height, and only what lies
// below them keeps its size.
Ref<NineSliceBitmap> getStuffPanelTabBarBG() { return getNineSliceBitmap("StuffPanelTabBarBG", {23, 0, 1, 88}); }
Ref<NineSliceBitmap> getStuffPanelBottomBG() { return getNineSliceBitmap("StuffPanelBottomBG", {23, 0, 1, 215}); }
Ref<NineSliceBitmap> getItemUnitBG() { return getNineSliceBitmap("ItemUnitBG", {30, 44, 1, 1}); }
Ref<NineSliceBitmap> getColorItemUnitBG() { return getNineSliceBitmap("ColorItemUnitBG", {30, 44, 1, 1}); }
Ref<NineSliceBitmap> getItemLockBG() { return getNineSliceBitmap("ItemLockBG", {18, 2, 1, 1}); }
Ref<NineSliceBitmap> getItemSubCateTabBG() { return getNineSliceBitmap("ItemSubCateTab", {15, 15, 1, 1}); }
// The same grid as the unselected tab, so both states keep equal left and top margins.
Ref<NineSliceBitmap> getItemSubCateTabSelectedBG() {
  return getNineSliceBitmap("ItemSubCateTab_selected", {15, 15, 1, 1});
}
Ref<NineSliceBitmap> getNewItemBG() { return getNineSliceBitmap("NewItemBG", {59, 59, 1, 1}); }
Ref<NineSliceBitmap> getNPCTopBG() { return getNineSliceBitmap("NPCTopBG", {22, 20, 1, 1}); }
Ref<NineSliceBitmap> getSliderBack() { return getNineSliceBitmap("Slider_back", {15, 15, 1, 1}); }
Ref<NineSliceBitmap> getSliderFront() { return getNineSliceBitmap("Slider_front", {10, 25, 1, 1}); }
Ref<NineSliceBitmap> getBlueLineOutBG() { return getNineSliceBitmap("BlueLineOutBG", {38, 38, 1, 1}); }
Ref<NineSliceBitmap> getYellowLineOutBG() { return getNineSliceBitmap("YellowLineOutBG", {38, 38, 1, 1}); }
Ref<NineSliceBitmap> getJobLockBG() { return getNineSliceBitmap("JobLockBG", {17, 10, 1, 1}); }
Ref<NineSliceBitmap> getTextInputFieldBG() { return getNineSliceBitmap("TextInputFieldBG", {22, 23, 1, 1}); }
Ref<NineSliceBitmap> getWhiteBG() { return getNineSliceBitmap("WhiteBG", {16, 19, 1, 1}); }
Ref<NineSliceBitmap> getPinkBG() { return getNineSliceBitmap("PinkBG", {8, 8, 1, 1}); }
Ref<NineSliceBitmap> getYellowBG() { return getNineSliceBitmap("YellowBG", {8, 8, 1, 1}); }
Ref<NineSliceBitmap> getBlueBG() { return getNineSliceBitmap("BlueBG", {8, 8, 1, 1}); }
Ref<NineSliceBitmap> getFriendsPanelBG() { return getNineSliceBitmap("FriendsListBG", {30, 131, 1, 1}); }

}  // namespace velmora::NineSliceBitmapFactory
