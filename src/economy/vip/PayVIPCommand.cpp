/*
 * Carries a VIP purchase through a chain of callbacks: the checks, the player's confirmation, the
 * server call behind a wait box, and the reply that changes the player. A call that fails only
 * closes the wait box. The price is read from the offer again at the reply, so the command and its
 * event are needed until then.
 */
#include "economy/vip/PayVIPCommand.h"

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "economy/Connection.h"
#include "economy/vip/VIPEvent.h"
#include "economy/vip/VIPModel.h"
#include "shell/Game.h"
#include "shell/manager/LogManager.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

/// The reply to buying a membership.
struct MembershipReply {
  // Kept as raw JSON because only its truthiness counts, whatever type the server sends.
  Json vipStatus;
  std::string vipExpire;

  void fields(auto&& field) {
    field("vipStatus", vipStatus);
    field("vipExpire", vipExpire);
  }
};

}  // namespace

void PayVIPCommand::execute() {
  if (player->cash() < offer->cash) return Game::popupManager().popup(make<CostErrorPopup>().get());
  if (!requireConnection(200)) return;

  const auto question = make<MessagePopup>(Lang::getWord("jobs", "pay_vip_confirm", offer->cash, offer->day),
                                           MessageOptions{.width = 400, .height = 200, .textAlign = TextAlign::LEFT});
  question->confirmed.addOnce({this, &PayVIPCommand::askServer});
  Game::popupManager().popup(question.get());
}

// The cash is only taken at the reply, so nothing else may be bought with it meanwhile.
void PayVIPCommand::askServer() {
  const auto loading = make<LoadingPopup>(Lang::getWord("popup", "wait_popup_content"));
  waitPopup = loading;
  Game::popupManager().addToStack(loading.get());
  server->call(CallName::VIP, {{"days", offer->day}}, {this, &PayVIPCommand::onReply},
               {this, &PayVIPCommand::stopWaiting});
}

void PayVIPCommand::onReply(const ServerCallSignal& reply) {
  // Comes before the status is looked at, so that a refusal closes the wait box too. A refusal
  // then leaves cash and membership as they were.
  stopWaiting();
  const auto membership = json::read<MembershipReply>(reply.data());
  if (!json::isTruthy(membership.vipStatus)) return;
  player->setVipStatus(VIPStatus::IS_VIP);
  player->setVipExpire(membership.vipExpire);
  // Another popup may have taken the place of the wait box, and let the player spend after all.
  player->setCash(std::max(player->cash(), offer->cash) - offer->cash);
  spendLog->log(Config::LOG().buyVIP, offer->cash);
  if (vipModel->firstBecomeVIP()) giveFirstReward();
}

void PayVIPCommand::stopWaiting() {
  // The reference is weak, so a box that no longer exists is passed over.
  if (waitPopup) waitPopup->close();
}

void PayVIPCommand::giveFirstReward() {
  Game::popupManager().popup(
      make<RewardPopup>(Lang::getWord("jobs", "vip_reward"), Reward{.gid = std::string(VIPModel::VIP_REWARD_GID)})
          .get());
  // The setter also stores the flag, so later purchases bring no gift.
  vipModel->setFirstBecomeVIP(false);
}

}  // namespace velmora
