// Shows gains and costs on the notice layer, above the head-up display and below the popups: a bubble that rises and
// fades where they happened, and an icon that flies to its counter. It holds arrows just as the guide layer does.
#pragma once

#include <map>
#include <string>

#include "platform/display/Geometry.h"
#include "ui/tip/GuideManager.h"

namespace velmora {

class InfoPart;

/// Social experience has no flying icon.
enum class BubbleTipType { COIN = 1, CASH, EXP, HOME_VALUE, SOCIAL_EXP };
using FlyTipType = BubbleTipType;

class NoticeTipManager final : public GuideManager {
 public:
  /// How far a bubble starts above each one that is still rising from the very same point.
  static constexpr double LABEL_HEIGHT = 40;
  static constexpr double BUBBLE_MOTION_DURATION = 3;
  static constexpr double BUBBLE_MOTION_DISTANCE = 80;
  static constexpr double FLY_MOTION_DURATION = 0.5;

  void initilaize(Sprite* layer, InfoPart* display);

  /// Points are the stage's.
  void bubbleTip(BubbleTipType type, const std::string& text, Point point);
  /// The counter flashes when the icon arrives.
  void flyTip(FlyTipType type, Point start);

 private:
  using PointKey = std::pair<double, double>;

  Weak<InfoPart> infoPart;
  std::map<PointKey, int> currentTipsMap;
};

}  // namespace velmora
