/*
 * Stacks a white box, the picture masked to the same rounded shape, and a border on top.
 */
#include "social/friendslist/Avatar.h"

#include "base/controls/ImageProxy.h"
#include "ui/asset/Palette.h"

namespace velmora {
namespace {

constexpr double CORNER_RADIUS = 5;
constexpr Stroke BORDER{.color = Palette::SAND, .width = 2};

}  // namespace

Avatar::Avatar(const std::string& url, double width, double height)
    : image(addNew<ImageProxy>(width, height, url)), _url(url) {
  const Rect box{0, 0, width, height};
  graphics().drawRoundRect(box, CORNER_RADIUS, Fill{.color = Palette::WHITE});
  image->setMask(Mask{box, CORNER_RADIUS});
  // A stroke runs along the middle of its path, so shrinking the box by half the width, 1 of 2,
  // keeps the line inside.
  addNew<Shape>()->graphics().drawRoundRect(box.grown(-BORDER.width / 2), CORNER_RADIUS, std::nullopt, BORDER);
  setChildInputEnabled(false);
}

void Avatar::setUrl(const std::string& url) {
  if (std::exchange(_url, url) != url) image->load(url);
}

}  // namespace velmora
