// The game's resizable backgrounds. Each call gives a new bitmap at its picture's natural size.
#pragma once

#include <string_view>

#include "ui/bitmap/NineSliceBitmap.h"

namespace velmora::NineSliceBitmapFactory {

/// A missing picture gives a background that is transparent, but can be sized all the same.
Ref<NineSliceBitmap> getNineSliceBitmap(std::string_view symbol, const PixelRect& grid);

/// Sizes the bitmap and gives the picture it then shows, for a background that many cards share.
Ref<Picture> transferNineSliceBitmap(NineSliceBitmap* bitmap, int width, int height);

Ref<NineSliceBitmap> getPopupBack();
Ref<NineSliceBitmap> getPopupMinBack();
Ref<NineSliceBitmap> getYellowPopupBack();
Ref<NineSliceBitmap> getYellowPopupMinBack();
Ref<NineSliceBitmap> getPopupFront();
Ref<NineSliceBitmap> getYellowPopupFront();
Ref<NineSliceBitmap> getButtonGreen();
Ref<NineSliceBitmap> getButtonBlue();
Ref<NineSliceBitmap> getButtonOrange();
Ref<NineSliceBitmap> getButtonGray();
Ref<NineSliceBitmap> getSilverButtonBG();
Ref<NineSliceBitmap> getStuffPanelTabBarBG();
Ref<NineSliceBitmap> getStuffPanelBottomBG();
Ref<NineSliceBitmap> getItemUnitBG();
Ref<NineSliceBitmap> getColorItemUnitBG();
Ref<NineSliceBitmap> getItemLockBG();
Ref<NineSliceBitmap> getItemSubCateTabBG();
Ref<NineSliceBitmap> getItemSubCateTabSelectedBG();
Ref<NineSliceBitmap> getNewItemBG();
Ref<NineSliceBitmap> getNPCTopBG();
Ref<NineSliceBitmap> getSliderBack();
Ref<NineSliceBitmap> getSliderFront();
Ref<NineSliceBitmap> getBlueLineOutBG();
Ref<NineSliceBitmap> getYellowLineOutBG();
Ref<NineSliceBitmap> getJobLockBG();
Ref<NineSliceBitmap> getTextInputFieldBG();
Ref<NineSliceBitmap> getWhiteBG();
Ref<NineSliceBitmap> getPinkBG();
Ref<NineSliceBitmap> getYellowBG();
Ref<NineSliceBitmap> getBlueBG();
Ref<NineSliceBitmap> getFriendsPanelBG();

}  // namespace velmora::NineSliceBitmapFactory
