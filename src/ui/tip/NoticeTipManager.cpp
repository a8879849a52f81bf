/*
 * Moves bubbles and icons over the notice layer by tweens. A type picks its row in one table,
 * stage points are converted to the layer's own, and a callback at the end of the motion removes
 * the picture. `initilaize` must run first, since both kinds of tip use the layer and a flying
 * icon also needs the InfoPart.
 */
#include "ui/tip/NoticeTipManager.h"

#include "base/controls/SoundManager.h"
#include "config/Config.h"
#include "platform/tween/Tween.h"
#include "ui/asset/SoundName.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/LevelArea.h"
#include "ui/info/MoneyArea.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr int BUBBLE_ICON_SIZE = 35;

struct TipKind {
  std::string_view bubbleIcon;
  std::string_view flyIcon;
  Point (InfoPart::*target)() const = nullptr;
  void (*flash)(InfoPart&) = nullptr;
};

const TipKind& kindOf(BubbleTipType type) {
  static constexpr std::array<TipKind, 5> KINDS{{
      {"CoinBigIcon", "CoinFlyIcon", &InfoPart::coinIconPoint, [](InfoPart& part) { part.moneyArea->flashCoin(); }},
      {"CashBigIcon", "CashFlyIcon", &InfoPart::cashIconPoint, [](InfoPart& part) { part.moneyArea->flashCash(); }},
      {"ExpIcon", "EXPFlyIcon", &InfoPart::expIconPoint, [](InfoPart& part) { part.levelArea->flashExp(); }},
      {"HomeValueIcon", "HomeValueFlyIcon2", &InfoPart::homeValueIconPoint,
       [](InfoPart& part) { part.homeValueArea->flashHomeValue(); }},
      {"SocialExpIcon"},
  }};
  // The types count from 1 and the rows from 0, so the rows must keep the order of BubbleTipType;
  // a value outside them throws.
  return KINDS.at(static_cast<std::size_t>(type) - 1);
}

}  // namespace

void NoticeTipManager::initilaize(Sprite* layer, InfoPart* display) {
  initialize(layer);
  infoPart = display;
}

void NoticeTipManager::bubbleTip(BubbleTipType type, const std::string& text, Point point) {
  const Point start = container->globalToLocal(point);
  const PointKey key{start.x, start.y};
  auto label =
      container->addNew<IconLabel>(kindOf(type).bubbleIcon, BUBBLE_ICON_SIZE, text, Config::STYLE().noticeTip());
  // The count rises after its use: while earlier ones are still rising, the first bubble starts at
  // the point itself, the second 40 above it and the third 80.
  label->moveTo(start.x, start.y - LABEL_HEIGHT * currentTipsMap[key]++);

  const auto onRisen = [this, label, key] {
    label->removeFromParent();
    // The entry goes with its last bubble, so the map holds only points in use.
    if (--currentTipsMap[key] <= 0) currentTipsMap.erase(key);
  };
  Tween::to(label.get(), BUBBLE_MOTION_DURATION, {.y = label->y() - BUBBLE_MOTION_DISTANCE, .alpha = 0},
            {.onComplete = {this, onRisen}});
}

void NoticeTipManager::flyTip(FlyTipType type, Point start) {
  const TipKind& kind = kindOf(type);
  if (kind.target == nullptr) return;
  auto icon = container->addNew<Icon>(kind.flyIcon);
  icon->moveTo(container->globalToLocal(start));

  const auto onArrived = [this, icon, flash = kind.flash] {
    icon->removeFromParent();
    flash(*infoPart);
  };
  // The end is fixed at take-off; a counter that moves later is not followed.
  const Point end = container->globalToLocal((*infoPart.*kind.target)());
  Tween::to(icon.get(), FLY_MOTION_DURATION, {.x = end.x, .y = end.y}, {.onComplete = {this, onArrived}});
  SoundManager::getInstance().playSound(SoundName::ADD_STH);
}

}  // namespace velmora
