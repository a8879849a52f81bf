// Invite codes: redeeming another player's, once, and claiming the prize for those who redeemed one's own.
#pragma once

#include "social/SocialCommand.h"

namespace velmora {

class InviteCodeEvent;
class InviteCodePrizeEvent;
class LoadingPopup;
class PlayerModel;

class GetInviteCodeRewardCommand final : public SocialCommand {
 public:
  /// In cash.
  static constexpr int REWARD = 5;

  void execute() override;

 private:
  void onVerified(const ServerCallSignal& reply);
  void onRefused(const ServerCallSignal& reply);

  Inject<InviteCodeEvent> event{this};
  Inject<PlayerModel> player{this};
  Weak<LoadingPopup> loading;
};

class InvitePrizesCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void onClaimed();

  Inject<InviteCodePrizeEvent> event{this};
  Inject<PlayerModel> player{this};
};

}  // namespace velmora
