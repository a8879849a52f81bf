/*
 * Rebuilds the row of icons whenever the level changes, adding each icon at the right edge of
 * those before it.
 */
#include "social/friendslist/SocialLevel.h"

#include "base/utils/DisplayUtil.h"
#include "ui/asset/Asset.h"

namespace velmora {
namespace {

constexpr int HIGH_LEVEL = 13;
constexpr int LOW_PER_MEDIUM = 4;

}  // namespace

void SocialLevel::setSocialLevel(int level) {
  if (std::exchange(_socialLevel, level) == level) return;
  removeChildren();
  if (level >= HIGH_LEVEL) {
    addIcons("LevelHigh", 1);
  } else {
    // Level 7 gives one medium and three low icons, level 12 three medium ones, and level 0 none.
    addIcons("LevelMedium", level / LOW_PER_MEDIUM);
    addIcons("LevelLow", level % LOW_PER_MEDIUM);
  }
}

void SocialLevel::addIcons(std::string_view symbol, int count) {
  for (int added = 0; added < count; ++added)
    DisplayUtil::add(Asset::getBitmap(symbol).get(), this, localBounds().right());
}

}  // namespace velmora
