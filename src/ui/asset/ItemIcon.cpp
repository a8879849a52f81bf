#include "ui/asset/ItemIcon.h"

#include <algorithm>

#include "base/controls/Icon.h"
#include "config/Config.h"
#include "platform/display/Bitmap.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"

namespace velmora {
namespace {

constexpr double SWATCH_SHARE = 0.86;
constexpr double SWATCH_RADIUS = 10;
constexpr int FACE_WIDTH = 64;
/// Where the face of the tall block ends, at its left edge.
constexpr int FACE_BOTTOM = 264;

/// The foot of two blocks, seen from the front. A card shows it at little more than half its size, so one stored pixel
/// to each logical one is sharp enough, and every card of the pool that has shown a paper keeps a quarter as much.
Ref<Picture> wallpaperSwatch(const std::string& gid) {
  auto swatch = make<Picture>(2 * FACE_WIDTH, 2 * FACE_WIDTH, 1);
  const auto blocks = Asset::getBitmap(gid);
  for (const double left : {0, FACE_WIDTH})
    swatch->draw(*blocks, {1, -0.5, 0, 1, left, 1.0 * swatch->height() - FACE_BOTTOM});
  return swatch;
}

/// The floor's tile, repeated into a square where its pattern repeats at another length down than across.
Ref<Picture> floorSwatch(const std::string& gid) {
  Ref<Picture> tile = Asset::getBMD(gid);
  if (tile == nullptr || tile->width() == tile->height()) return tile;
  const int side = std::max(tile->width(), tile->height());
  auto swatch = make<Picture>(side, side, tile->density());
  const auto pattern = make<Bitmap>(tile.get());
  for (int top = 0; top < side; top += tile->height()) {
    for (int left = 0; left < side; left += tile->width()) swatch->draw(*pattern, Matrix::translation(left, top));
  }
  return swatch;
}

}  // namespace

ItemIcon::ItemIcon(const std::string& gid, double size) : size(size) { setGid(gid); }

void ItemIcon::setGid(const std::string& gid) {
  removeChildren();
  const ItemVO* vo = Config::ITEMS().getItemVO(gid);
  const bool isWallpaper = vo != nullptr && vo->subCate() == "wall";
  if (!isWallpaper && (vo == nullptr || vo->subCate() != "floor")) return addChild(make<Icon>(gid, size).get());

  const Rect square{0, 0, size * SWATCH_SHARE, size * SWATCH_SHARE};
  auto swatch = addNew<Bitmap>((isWallpaper ? wallpaperSwatch(gid) : floorSwatch(gid)).get());
  swatch->setScale(square.width / swatch->width());
  swatch->setMask(Mask{square, SWATCH_RADIUS});
  addNew<Shape>()->graphics().drawRoundRect(square.grown(-0.5), SWATCH_RADIUS, {},
                                            Stroke{.color = Palette::SAND, .width = 2});
}

}  // namespace velmora
