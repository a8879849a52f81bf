/*
 * Keeps two icons in the same place and shows one of them, depending on the count. The number
 * belongs to the highlighted icon and disappears with it.
 */
#include "ui/info/NewsArea.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/button/AssetButton.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr Point BADGE_POSITION{54, -9};

}  // namespace

NewsArea::NewsArea()
    : plainIcon(addNew<AssetButton>("NormalNewsIcon")), unreadIcon(Asset::getSprite("NormalNewsIcon_press")) {
  const auto badge = Asset::getBitmap("NewMessageIcon");
  // The badge must be inside the icon before the count field is aligned to it and joins it there.
  DisplayUtil::add(badge.get(), unreadIcon.get(), BADGE_POSITION.x, BADGE_POSITION.y);
  countField = GameTextField::createFitted(
      "", Config::STYLE().normalField().withColor(Palette::WHITE).withAlign(TextAlign::CENTER), badge->width() - 4);
  DisplayUtil::addTogether(countField.get(), badge.get(), 0, 0, Aligns::CENTER, Aligns::CENTER);
  unreadIcon->setHandCursor(true);
  addChild(unreadIcon.get());
  show();
}

// Zero and negative counts give the plain icon. A count of 3 gives the highlighted one with "3" on
// its badge.
void NewsArea::show(int count) {
  plainIcon->setVisible(count <= 0);
  unreadIcon->setVisible(count > 0);
  countField->setText(std::to_string(count));
}

}  // namespace velmora
