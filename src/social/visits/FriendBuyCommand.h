// Buys a copy of a thing in a visited house, at the shop's price, for the player's storage.
#pragma once

#include "social/SocialCommand.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {

class FriendBuyEvent;
class ItemsModel;
class LogManager;
class MessageBus;
class PlayerModel;
class WorldPart;

class FriendBuyCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void buy();
  void offerToTidyUp();
  void goToStorage();
  /// False when the player cannot afford it.
  bool charge();
  void recordSpending(BubbleTipType currency, int logCode, int price, Point counter);

  Inject<FriendBuyEvent> event{this};
  Inject<PlayerModel> player{this};
  Inject<ItemsModel> items{this};
  Inject<WorldPart> world{this};
  Inject<NoticeTipManager> tips{this};
  Inject<LogManager> spendLog{this};
  Inject<MessageBus> messageBus{this};
};

}  // namespace velmora
