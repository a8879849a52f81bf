// Makes wall segments, and draws them piece by piece from wallpaper pictures. A wallpaper picture holds one tall block
// of four cells above one short block; corners and the walls along y are cut and mirrored from those.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/wire/Line.h"

namespace velmora {

class ItemData;
class Picture;
class Sprite;
class Wall;

/// Cells counted from a wall's start, up to but not including `end`.
struct WallStretch {
  int start = 0;
  int end = 0;

  bool operator==(const WallStretch&) const = default;
};

struct WallShape {
  Line::Axis axis = Line::Axis::X;
  int pieces = 0;
  bool leftJoin = false;
  bool rightJoin = false;
  /// A piece that starts in one of these is drawn short.
  std::vector<WallStretch> hideWallList;
};

class WallFactory {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static constexpr const char* BRICK_WALL = "5022";
  static constexpr const char* DEFAULT_WALL = "5001";
  static constexpr int PIECE_CELLS = 4;

  static WallFactory& getInstance();

  /// A placed wall without an id. With an owner it is positive and papered, without one brick.
  static Ref<Wall> createWall(const Line& line, const std::string& ownerRoomId);
  /// Gives a wallpaper the place of the wall that it is put on.
  static void fillWallData(const ItemData& from, ItemData& to);

  Ref<Sprite> createWallContent(const std::string& gid, const WallShape& shape);

 private:
  enum class Kind { LEFT, MIDDLE, RIGHT };

  struct Piece {
    std::string gid;
    Kind kind;
    bool tall;
    bool reversed;

    auto operator<=>(const Piece&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is the compiler's
  };

  static Kind kindOf(const WallShape& shape, int index);
  Ref<Picture> getWallBmd(const Piece& piece);
  static Ref<Picture> cutPiece(const Piece& piece);

  // Held weakly: a piece lives as long as a wall shows it, so trying many papers on in the shop leaves nothing behind.
  std::map<Piece, Weak<Picture>> pieces;
};

}  // namespace velmora
