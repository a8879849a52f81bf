// Logs in, on every activation, and applies what the server's reply holds. A failed login changes nothing.
#pragma once

#include "base/framework/ICommand.h"
#include "platform/core/Json.h"

namespace velmora {

class GameDataManager;
class IServer;
struct LoginReply;
class MailsModel;
class MessageBus;
class NewsModel;
class PlayerModel;
class ServerCallSignal;
class ShopModel;
class VIPModel;

class LoginCommand final : public ICommand {
 public:
  /// The flag that holds when the daily reward was last offered.
  static constexpr std::string_view LAST_DAILY_REWARD_TIME = "lastDailyRewardTime";

  void execute() override;

 private:
  void onLoggedIn(const ServerCallSignal& reply);
  void checkUserStatus(const LoginReply& data);
  void checkUcode(const LoginReply& data);
  void checkVersion(const LoginReply& data);
  void checkVIP(const LoginReply& data);
  void remindOfMembership(int daysLeft);
  void checkInviteRewards(const LoginReply& data);
  void checkDailyReward();
  void advanceStreak(int elapsedDays);
  void checkRecoverData(const LoginReply& data, bool isRepaired);

  Inject<IServer> server{this};
  Inject<MessageBus> messageBus{this};
  Inject<GameDataManager> gameData{this};
  Inject<PlayerModel> player{this};
  Inject<ShopModel> shop{this};
  Inject<VIPModel> vipModel{this};
  Inject<MailsModel> mails{this};
  Inject<NewsModel> news{this};
};

}  // namespace velmora
