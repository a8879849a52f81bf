/*
 * Builds the picture of a wall from overlapping pieces cut out of a wallpaper sheet.
 * `createWallContent` walks along the wall, picks height and end shape for each piece, and asks
 * `getWallBmd` for its picture, which `cutPiece` cuts when no living copy is found. The cache
 * holds weak references only, so a picture lasts as long as something uses it. Walls along y use
 * mirrored pieces.
 */
#include "houseview/item/WallFactory.h"

#include "config/Config.h"
#include "houseview/item/Wall.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/wire/SavedRecords.h"
#include "ui/asset/Asset.h"

namespace velmora {
namespace {

constexpr int PIECE_WIDTH = 80;
constexpr int WALL_T_BMP_HEIGHT = 296;
constexpr int WALL_S_BMP_HEIGHT = 88;
/// Pieces overlap a little, so that no seam shows at any zoom.
constexpr double SCALE_FACTOR = 82.0 / 80;
constexpr int TALL_ANCHOR_Y = 261;
constexpr int SHORT_ANCHOR_Y = 48;
/// How far one cell of wall reaches across the picture, and how far it falls.
constexpr int CELL_RUN = 16;
constexpr int CELL_FALL = 8;

/// Covers the end of the block with one more cell of its face, one cell lower. A mirrored block ends on the left.
Ref<Picture> withExtendedFace(const Picture& block, bool reversed) {
  constexpr int STRIP_WIDTH = 17;
  // Eight more rows at the bottom make room for the lowered strip.
  auto picture = block.crop({0, 0, block.width(), block.height() + CELL_FALL});
  const PixelRect strip{reversed ? 16 : 48, 0, STRIP_WIDTH, block.height()};
  // The strip ends flush with the block's outer edge: columns 48 to 64 go to 63 to 79, or 16 to 32
  // go to 1 to 17 when mirrored.
  const int target = reversed ? 1 : PIECE_WIDTH - STRIP_WIDTH;
  picture->copyPixels(block, strip, {target, CELL_FALL, STRIP_WIDTH, strip.height});
  return picture;
}

}  // namespace

WallFactory& WallFactory::getInstance() { return service<WallFactory>(); }

Ref<Wall> WallFactory::createWall(const Line& line, const std::string& ownerRoomId) {
  // A wall without an owning room is a brick wall and no back wall.
  const bool positive = !ownerRoomId.empty();
  const auto data = make<ItemData>(positive ? DEFAULT_WALL : BRICK_WALL);
  // The line travels as text, since `Wall` reads its geometry back from the item data.
  data->wallData = saved::writeWall({.line = line, .positive = positive});
  data->status = ItemStatus::ACTIVE;
  data->roomId = ownerRoomId;
  return make<Wall>(data.get());
}

// Hands over place and belonging but leaves id and gid alone, so another paper can take over a
// wall's position before `Wall::replace`.
void WallFactory::fillWallData(const ItemData& from, ItemData& to) {
  to.x = from.x;
  to.y = from.y;
  to.z = from.z;
  to.wallData = from.wallData;
  to.houseID = from.houseID;
  to.status = from.status;
  to.roomId = from.roomId;
}

Ref<Sprite> WallFactory::createWallContent(const std::string& gid, const WallShape& shape) {
  // Drops entries whose picture is gone, or the map would grow with every paper ever shown.
  std::erase_if(pieces, [](const auto& keyAndPicture) { return !keyAndPicture.second; });
  const bool reversed = shape.axis == Line::Axis::Y;
  auto drawing = make<Sprite>();
  for (int index = 0; index < shape.pieces; ++index) {
    const int cell = index * PIECE_CELLS;
    // Only the piece's first cell decides, and a stretch excludes its end: from 4 to 8, a piece
    // that starts at 4 is short and one at 8 is tall.
    const bool tall = std::ranges::none_of(
        shape.hideWallList, [&](const WallStretch& stretch) { return stretch.start <= cell && cell < stretch.end; });
    const Kind kind = kindOf(shape, index);
    // A left piece along x has lost its first 16 columns, so its anchor moves from 16 to 0 and the
    // rest stays in place. Mirrored, the loss is on the far side, and 64 fits every kind.
    const int anchorX = reversed ? PIECE_WIDTH - CELL_RUN : kind == Kind::LEFT ? 0 : CELL_RUN;
    const Point cursor = project(ScreenUtil::tileToWorld(reversed ? CellPoint{0, cell} : CellPoint{cell, 0}));

    auto bitmap = drawing->addNew<Bitmap>(getWallBmd({gid, kind, tall, reversed}).get());
    bitmap->setScale(SCALE_FACTOR);
    bitmap->moveTo(cursor.x - anchorX, cursor.y - (tall ? TALL_ANCHOR_Y : SHORT_ANCHOR_Y));
  }
  return drawing;
}

// A wall along y is drawn mirrored, which swaps its left and right.
WallFactory::Kind WallFactory::kindOf(const WallShape& shape, int index) {
  const bool alongX = shape.axis == Line::Axis::X;
  // The first piece is decided here alone, so a wall of one piece never gets a right end.
  if (index == 0) return (alongX ? shape.leftJoin : shape.rightJoin) ? Kind::LEFT : Kind::MIDDLE;
  return index == shape.pieces - 1 && (alongX ? shape.rightJoin : shape.leftJoin) ? Kind::RIGHT : Kind::MIDDLE;
}

Ref<Picture> WallFactory::getWallBmd(const Piece& piece) {
  // The lookup adds an empty entry for a new piece, which is filled below.
  Ref<Picture> picture = share(pieces[piece].get());
  if (!picture) {
    picture = cutPiece(piece);
    pieces[piece] = Weak<Picture>(picture);
  }
  return picture;
}

Ref<Picture> WallFactory::cutPiece(const Piece& piece) {
  const Picture* paper = Asset::getBMD(piece.gid).get();
  // A paper that is not available yields an empty picture, and the wall simply shows nothing.
  if (paper == nullptr) return make<Picture>(0, 0);
  const int left = piece.kind == Kind::LEFT ? CELL_RUN : 0;
  // The short blocks lie under the tall ones on the sheet, from row 296 to 383.
  const PixelRect block{left, piece.tall ? 0 : WALL_T_BMP_HEIGHT, PIECE_WIDTH - left,
                        piece.tall ? WALL_T_BMP_HEIGHT : WALL_S_BMP_HEIGHT};
  Ref<Picture> picture = paper->crop(block);
  // Mirroring comes first, because the strip positions for reversed blocks are measured on the
  // mirrored picture.
  if (piece.reversed) picture = picture->mirrored();
  return piece.kind == Kind::RIGHT ? withExtendedFace(*picture, piece.reversed) : picture;
}

}  // namespace velmora
