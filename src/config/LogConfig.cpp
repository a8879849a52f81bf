/*
 * Copies the codes of the spend log out of three groups: coin spending, cash spending and sales.
 * Every key is required, so a missing one throws with its name and does not leave a 0 to be
 * logged.
 */
#include "config/LogConfig.h"

#include "config/ConfigNode.h"

namespace velmora {

void LogConfig::merge(const ConfigNode& logTypes) {
  const auto coin = logTypes["coinSpend"];
  coinBuyItem = coin["buyItem"].integer();
  coinOpenRoom = coin["openRoom"].integer();
  coinFriendBuy = coin["friendBuy"].integer();

  // `buyItem` and `friendBuy` occur under coins and cash alike, so their fields carry the currency
  // as a prefix.
  const auto cash = logTypes["cashSpend"];
  cashBuyItem = cash["buyItem"].integer();
  cashBuildRoom = cash["buildRoom"].integer();
  cashDeliver = cash["deliver"].integer();
  skipmission = cash["skipmission"].integer();
  buyParts = cash["buyParts"].integer();
  buyVIP = cash["buyVip"].integer();
  finishJob = cash["finishJob"].integer();
  cashFriendBuy = cash["friendBuy"].integer();

  const auto sales = logTypes["itemSell"];
  coinItemSell = sales["coin"].integer();
  cashItemSell = sales["cash"].integer();
}

}  // namespace velmora
