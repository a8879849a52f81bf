/*
 * Shows a centred text at the top of the panel and a grid of item tiles in the room below it. The
 * text is placed first, because its bottom edge decides where the grid goes. The rows are laid out
 * before the grid is placed, so that it is centred by its full size.
 */
#include "ui/popup/NewItemsPopup.h"

#include "base/lang/Lang.h"
#include "base/layout/HMultiLineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/ItemIcon.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double ITEM_SIZE = 118;
constexpr double PICTURE_SIZE = 108;
constexpr double TEXT_WIDTH = 628;
constexpr double TEXT_Y = 16;
// Five tiles fill a row exactly: 5 * 118 + 4 * 10 = 630.
constexpr LayoutOptions GRID{.width = 630, .horizontalGap = 10, .verticalGap = 20};

Ref<Sprite> createTile(const std::string& symbol) {
  auto tile = make<Sprite>();
  const auto back = NineSliceBitmapFactory::getNewItemBG();
  back->setSize(ITEM_SIZE, ITEM_SIZE);
  tile->addChild(back.get());
  DisplayUtil::center(tile->addNew<ItemIcon>(symbol, PICTURE_SIZE).get(), ITEM_SIZE / 2, ITEM_SIZE / 2);
  return tile;
}

}  // namespace

NewItemsPopup::NewItemsPopup(std::vector<std::string> assetSymbols)
    : NormalPopup(747, 468, Lang::getWord("popup", "new_item_popup_title")), assetSymbols(std::move(assetSymbols)) {}

void NewItemsPopup::createContent() {
  const auto text =
      GameTextField::createParagraph(Lang::getWord("popup", "new_item_popup_content"),
                                     Config::STYLE().normalField().withAlign(TextAlign::CENTER), TEXT_WIDTH);
  DisplayUtil::add(text.get(), contentContainer.get(), contentWidth / 2.0, TEXT_Y, Aligns::TOP);

  const auto grid = make<Sprite>();
  HMultiLineLayout rows(grid.get(), ITEM_SIZE, GRID);
  for (const std::string& symbol : assetSymbols) rows.add(createTile(symbol));
  rows.layout();
  // Midway between the text and the panel's bottom: a text that ends at 60 in the panel of 368
  // puts the middle at 214. Two rows of tiles take 2 * 118 + 20 = 256.
  DisplayUtil::add(grid.get(), contentContainer.get(), contentWidth / 2.0,
                   (DisplayUtil::bottom(text.get()) + contentHeight) / 2, Aligns::CENTER);
}

}  // namespace velmora
