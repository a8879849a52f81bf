/*
 * Runs the two server calls around invite codes and applies their answers. Redeeming puts up a
 * loading popup that both replies close, then shows either the reward or an error. Claiming prizes
 * has no popup and changes the cash once the server has answered. Each command reads its injected
 * event for the request.
 */
#include "social/friends/InviteCodeCommands.h"

#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "social/Prizes.h"
#include "social/friends/FriendEvents.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

/// The reply to a good invitation code.
struct InviteCodeReply {
  std::string friendUcode;

  void fields(auto&& field) { field("friendUcode", friendUcode); }
};

}  // namespace

void GetInviteCodeRewardCommand::execute() {
  Tracer::add("[GetInviteCodeRewardCommand/execute]");
  server->call(CallName::VERIFY_INVITE_CODE, {{"inviteCode", event->inviteCode}},
               {this, &GetInviteCodeRewardCommand::onVerified}, {this, &GetInviteCodeRewardCommand::onRefused});
  const auto popup = make<LoadingPopup>(Lang::getWord("friendslist", "verify_invite_code"), 0, true);
  // Held weakly, since the popup may be gone before the reply arrives; both handlers test it
  // before closing it.
  loading = popup;
  Game::popupManager().popup(popup.get());
}

void GetInviteCodeRewardCommand::onVerified(const ServerCallSignal& reply) {
  if (loading) loading->close();
  // Marks the player as having used a code and takes the entry row off the page, so that no second
  // code is entered there.
  player->setHasInviteCode(true);
  friendsPanel().hideEnterInviteCode();
  // The code comes from the server and goes into text with markup, so its special characters are
  // escaped first.
  const auto inviter = escapeMarkup(json::read<InviteCodeReply>(reply.data()).friendUcode);
  Game::popupManager().popup(
      make<RewardPopup>(Lang::getWord("friendslist", "verify_invite_reward", inviter), Reward{.cash = REWARD}).get());
}

void GetInviteCodeRewardCommand::onRefused(const ServerCallSignal& reply) {
  if (loading) loading->close();
  // These two codes concern the invite code itself and get the message. After other failures the
  // loading popup closes and nothing more is shown here.
  if (reply.code() != ServerCode::CODE_ERROR && reply.code() != ServerCode::CODE_EXIST) return;
  Game::popupManager().popup(make<MessagePopup>(Lang::getWord("friendslist", "verify_invite_error"),
                                                MessageOptions{.width = 500, .height = 300})
                                 .get());
}

void InvitePrizesCommand::execute() {
  Tracer::add("[InvitePrizesCommand/execute]");
  server->call(CallName::INVITE_PRIZE, {{"count", event->num}}, {this, &InvitePrizesCommand::onClaimed});
}

// The prize is added to the cash held at the time of the reply, so changes made while the call was
// under way are kept.
void InvitePrizesCommand::onClaimed() { player->setCash(plusPrize(player->cash(), event->prizes)); }

}  // namespace velmora
