/*
 * Draws a rounded tile with a picture centred on it, and draws the tile anew whenever the
 * selection is set. The look settles the tile's own size, its corners and whether it has a border.
 */
#include "house/parts/PartIcon.h"

#include "base/controls/Icon.h"
#include "base/utils/DisplayUtil.h"
#include "ui/asset/Palette.h"

namespace velmora {
namespace {

constexpr int PLAIN_SIZE = 94;
constexpr int BORDERED_SIZE = 70;
constexpr double PLAIN_RADIUS = 15;
constexpr double BORDERED_RADIUS = 10;
constexpr double BORDER = 2;
/// Kept free between the picture and the tile's edge, so that a picture as wide as the tile does not touch it.
constexpr double PICTURE_MARGIN = 6;
constexpr Rgb SELECTED_BORDER = 0xFFEE00;
constexpr Rgb NORMAL_BORDER = 0x6ECBF0;

}  // namespace

// The picture's size is worked out from the member, as the argument may be 0; size must therefore
// stay declared before icon. A bordered tile of 70 leaves 70 - 2 * (2 + 6) = 54.
PartIcon::PartIcon(const std::string& gid, Look look, int size)
    : look(look),
      size(size > 0                  ? size
           : look == Look::NO_BORDER ? PLAIN_SIZE
                                     : BORDERED_SIZE),
      icon(addNew<Icon>("", this->size - 2 * (BORDER + PICTURE_MARGIN))) {
  setChildInputEnabled(false);
  setGid(gid);
  // Draws the tile for the first time.
  setSelected(false);
}

const std::string& PartIcon::gid() const { return icon->symbol(); }

void PartIcon::setGid(const std::string& gid) {
  icon->setSymbol(gid);
  // Centred anew, as the next picture may have other proportions.
  DisplayUtil::center(icon.get(), size / 2, size / 2);
}

void PartIcon::setSelected(bool selected) {
  _selected = selected;
  const Rect square{0, 0, size, size};
  graphics().clear();
  if (look == Look::NO_BORDER) return graphics().drawRoundRect(square, PLAIN_RADIUS, Fill{Palette::CREAM});
  // A stroke runs along the middle of its path, so the square shrinks by 1 on each side to keep
  // the border of 2 inside.
  graphics().drawRoundRect(square.grown(-BORDER / 2), BORDERED_RADIUS, Fill{Palette::WHITE},
                           Stroke{.color = selected ? SELECTED_BORDER : NORMAL_BORDER, .width = BORDER});
}

}  // namespace velmora
