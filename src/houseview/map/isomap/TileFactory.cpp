#include "houseview/map/isomap/TileFactory.h"

#include <numbers>

#include "base/common/AssetSymbol.h"
#include "houseview/map/isomap/MapInfo.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "ui/asset/Asset.h"

namespace velmora {
namespace {

/// Of the sign's picture, from its top: the board, above the legs and the shadow.
constexpr double BOARD_SHARE = 1.0 / 3;

}  // namespace

RoomSign::RoomSign(Picture* picture) : Bitmap(picture) {
  addEventListener(Event::ENTER_FRAME, {this, &RoomSign::keepOutFromUnderControls});
}

Rect RoomSign::boardOnScreen() const {
  const Rect picture = localBounds();
  return globalMatrix().apply(Rect{picture.x, picture.y, picture.width, picture.height * BOARD_SHARE});
}

void RoomSign::keepOutFromUnderControls() { MapInfo::hideUnderControls(*this, boardOnScreen()); }

}  // namespace velmora

namespace velmora::TileFactory {
namespace {

constexpr Rgb ROOM_PLAN_COLOR = 0x27689F;
/// A guide may centre the view on a thing at the very back, further than the player can drag.
constexpr double LAWN_EXCESS = 768;

Point corner(int x, int y) { return project(ScreenUtil::tileToWorld({x, y})); }

}  // namespace

// The picture is seen from above; turned and flattened, it lies in the projection.
Ref<Sprite> createTile(const std::string& assetName, int w, int h) {
  auto tile = make<Sprite>();
  tile->setScale(std::numbers::sqrt2, std::numbers::sqrt2 / 2);
  Picture* pattern = Asset::getBMD(assetName).get();
  if (pattern == nullptr) return tile;
  auto fromAbove = tile->addNew<Shape>();
  fromAbove->graphics().drawRect({0, 0, w * CELL_SIZE, h * CELL_SIZE}, Fill{.pattern = share(pattern)});
  fromAbove->setRotation(45);
  return tile;
}

Ref<Shape> createBG() {
  auto lawn = make<Shape>();
  lawn->graphics().drawRect(Rect{0, 0, BACKGROUND.width, BACKGROUND.height}.grown(LAWN_EXCESS),
                            Fill{.pattern = Asset::getBMD("MapTile")});
  lawn->moveTo(BACKGROUND.topLeft());
  return lawn;
}

Ref<Shape> createRect(int w, int h, Rgb color) {
  auto diamond = make<Shape>();
  // The outline closes the hairline between neighbours.
  diamond->graphics().drawPolygon({corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)}, Fill{color}, Stroke{color});
  return diamond;
}

Ref<Sprite> createRoomBG(const std::string& roomId, int w, int h) {
  auto plan = make<Sprite>();
  plan->addChild(createRect(w, h, ROOM_PLAN_COLOR).get());
  const auto inside = createTile("RoomTileBG", w - 2, h - 2);
  inside->moveTo(corner(1, 1));
  plan->addChild(inside.get());
  const auto sign = make<RoomSign>(AssetSymbol::getPicture(Asset::localeSymbol("Room" + roomId)).get());
  sign->moveTo(corner(w, h) / 2 - sign->localBounds().center());
  plan->addChild(sign.get());
  return plan;
}

DisplayObject& signOf(const Sprite& roomBG) { return *roomBG.children().back(); }

}  // namespace velmora::TileFactory
