/*
 * Lays out the social level display around its icon and keeps it in step with the player. The
 * constructor places the fixed pictures and the changing parts, and update() rewrites the bar, the
 * badge and the number together. The mediator feeds it from PlayerModel, once on registering and
 * again after each change of level or experience.
 */
#include "ui/info/SocialLevelArea.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "shell/player/PlayerModel.h"
#include "social/friendslist/SocialLevel.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/effect/FlashMovie.h"
#include "ui/progress/ProgressBar.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

/// How far the bar's background slips under the icon.
constexpr double BAR_OVERLAP = 12;
constexpr double BAR_DROP = 6;
constexpr double NUMBER_WIDTH = 30;
constexpr double CAPTION_GAP = 10;

Ref<Bitmap> createCaption() {
  const TextStyle style = Config::STYLE().normalField().withColor(Palette::DARK_CORAL).withRim(Palette::WHITE);
  return GameTextField::createLabel(Lang::getWord("friendslist", "social_level"), style)->toBitmap();
}

}  // namespace

SocialLevelArea::SocialLevelArea()
    : expBar(make<ProgressBar>("SocialExpBar_back", "SocialExpBar_front")),
      badge(make<SocialLevel>()),
      number(GameTextField::createFitted(
          "0", Config::STYLE().baseStyle().withColor(Palette::DARK_CORAL).withAlign(TextAlign::CENTER), NUMBER_WIDTH)),
      motion(make<FlashMovie>("SocialExpBarIcon", 30, Point{-17, -75})) {
  using DisplayUtil::addTogether;
  const auto icon = Asset::getBitmap("SocialLevelIcon");
  const auto barBack = Asset::getBitmap("SocialExpBarBG");
  addTogether(barBack.get(), icon.get(), -BAR_OVERLAP, BAR_DROP, Aligns::LEFT, Aligns::RIGHT, this);
  addTogether(expBar.get(), barBack.get(), 0, 0, Aligns::CENTER, Aligns::CENTER);
  // The icon joins after the bar's background and so covers the 12 pixels by which that background
  // reaches under it.
  addChild(icon.get());
  addTogether(number.get(), icon.get(), 0, 0, Aligns::CENTER, Aligns::CENTER);
  addTogether(badge.get(), icon.get(), 0, 0, Aligns::TOP_LEFT, Aligns::TOP_RIGHT);
  addTogether(createCaption().get(), icon.get(), 0, CAPTION_GAP, Aligns::TOP_LEFT, Aligns::BOTTOM_LEFT);
}

void SocialLevelArea::update(int socialLevel, int socialExp) {
  // The cast keeps the division fractional: 30 points out of 120 give 0.25, where whole numbers
  // would give 0.
  expBar->setProgress(static_cast<double>(socialExp) / Config::USER_LEVEL().getSocialExp(socialLevel));
  badge->setSocialLevel(socialLevel);
  number->setText(std::to_string(socialLevel));
}

// Plays the one movie made in the constructor, with this area as its container.
void SocialLevelArea::playMotion() { motion->playOnce(this); }

void SocialLevelAreaMediator::onRegister() {
  addSignalListener(player->socialExpChanged, {this, &SocialLevelAreaMediator::refresh});
  addSignalListener(player->socialLevelChanged, {this, &SocialLevelAreaMediator::refresh});
  // The signals only report later changes, so this first call replaces the "0" that the number was
  // created with.
  refresh();
}

void SocialLevelAreaMediator::refresh() { view->update(player->socialLevel(), player->socialExp()); }

}  // namespace velmora
