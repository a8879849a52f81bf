// The codes under which the spend log records each kind of spending.
#pragma once

namespace velmora {

class ConfigNode;

struct LogConfig {
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& logTypes);

  int coinBuyItem = 0;
  int coinOpenRoom = 0;
  int coinFriendBuy = 0;
  int cashBuyItem = 0;
  int cashBuildRoom = 0;
  int cashDeliver = 0;
  int skipmission = 0;
  int buyParts = 0;
  int buyVIP = 0;
  int finishJob = 0;
  int cashFriendBuy = 0;
  /// Sales of the shop, which is to say purchases of the player.
  int coinItemSell = 0;
  int cashItemSell = 0;
};

}  // namespace velmora
