// The input of a visited friend's map: a tap on a care tip helps, and a tap on anything else offers a copy of it.
#pragma once

#include "houseview/input/MapControlBase.h"

namespace velmora {

class MapItemBase;

class FriendMapControl final : public MapControlBase {
 public:
  explicit FriendMapControl(Map* map) : MapControlBase(map) {}

  /// While off, taps open no menu.
  bool enableFriendBuy() const { return _enableFriendBuy; }
  void setEnableFriendBuy(bool enabled) { _enableFriendBuy = enabled; }

 private:
  void onPress(Point point) override { pressPoint = point; }
  void onHold() override { dragMap(); }
  void onRelease(Point point) override;
  void offerCopy(Point point);
  MapItemBase* wallOrFloorAt(Point point) const;

  Point pressPoint;
  bool _enableFriendBuy = true;
};

}  // namespace velmora
