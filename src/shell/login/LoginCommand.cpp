/*
 * Sends the player's record to the server and works through the reply in a fixed order. Each check
 * step takes one part of the reply, updates the models with it and may put up a popup. Later steps
 * build on earlier ones: the offer of the server's copy looks at the status set at the start, and
 * the discounts are applied after the item times are filled. Device flags hold the times of the
 * last reminders and rewards, so that logging in on each activation doesn't repeat them.
 */
#include "shell/login/LoginCommand.h"

#include "base/lang/Lang.h"
#include "base/message/MessageBus.h"
#include "base/utils/TimeUtil.h"
#include "config/Config.h"
#include "economy/vip/VIPModel.h"
#include "economy/vip/VIPNoticePopup.h"
#include "house/shop/ShopModel.h"
#include "shell/Game.h"
#include "shell/account/AccountPopups.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/UserDataCheck.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "social/friends/FriendEvents.h"
#include "social/mails/MailsModel.h"
#include "social/news/NewsModel.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/popup/ResetGamePopup.h"
#include "ui/popup/RewardPopup.h"
#include "ui/popup/UpdatePopups.h"

namespace velmora {

/// The reply to the login. What may be absent changes nothing when it is.
struct LoginReply {
  std::optional<int> status;
  Json mails;
  std::optional<std::string> ucode;
  std::string appVersion;
  // Kept as raw JSON because any truthy value, not just a boolean, counts as membership.
  std::optional<Json> vipStatus;
  int vipDays = 0;
  std::optional<std::string> vipExpire;
  std::optional<int> message;
  std::optional<std::string> inviteCode;
  Json invitePrize;
  Json laterItems;
  std::optional<Json> discounts;
  Json user;

  void fields(auto&& field) {
    field("status", status);
    field("mails", mails);
    field("ucode", ucode);
    field("appVersion", appVersion);
    field("vipStatus", vipStatus);
    field("vipDays", vipDays);
    field("vipExpire", vipExpire);
    field("message", message);
    field("inviteCode", inviteCode);
    field("invitePrize", invitePrize);
    field("laterItems", laterItems);
    field("discounts", discounts);
    field("user", user);
  }
};

namespace {

// The shortest time between two reminders to update.
constexpr int UPDATE_REMINDER_SECONDS = 3 * Game::DAY_SECOND;
constexpr int VIP_REMINDER_DAYS = 3;

}  // namespace

void LoginCommand::execute() {
  server->call(CallName::LOGIN, {{"user", player->encode()}}, {this, &LoginCommand::onLoggedIn});
}

// The order decides which popups survive: some steps interrupt what is shown, others stack on it.
void LoginCommand::onLoggedIn(const ServerCallSignal& reply) {
  // An empty reply ends here, before any model is touched.
  if (!json::isTruthy(reply.data())) return;
  const auto data = json::read<LoginReply>(reply.data());
  checkUserStatus(data);
  mails->fill(data.mails);
  checkUcode(data);
  checkVersion(data);
  checkVIP(data);
  if (data.message) news->setNewMessageCount(*data.message);
  checkInviteRewards(data);
  shop->fillItemTime(data.laterItems);
  checkDailyReward();
  if (data.discounts) shop->fillDiscount(*data.discounts);
  shop->applyDiscount();
  checkRecoverData(data, reply.data().contains("repair"));
}

// Any status but 0 asks the player to reset the game, and the reset is dispatched only on
// confirmation. An absent status keeps the player's present one.
void LoginCommand::checkUserStatus(const LoginReply& data) {
  if (!data.status) return;
  player->setStatus(*data.status);
  if (player->status() == 0) return;
  const auto popup = make<ResetGamePopup>();
  popup->confirmed.addOnce({this, [this] { messageBus->dispatch(CommonMessage::RESET_GAME); }});
  Game::popupManager().popup(popup.get());
}

void LoginCommand::checkUcode(const LoginReply& data) {
  if (data.ucode) player->setUcode(*data.ucode);
}

void LoginCommand::checkVersion(const LoginReply& data) {
  if (player->isFirstEnterGame() || !Game::versionALargerThanB(data.appVersion, Config::HOST().appVersion())) return;
  const auto lastReminder = json::toInt64(gameData->getFlag(FlagDataName::APP_VERSION));
  // A reminder two days ago lies after the limit of now minus three days, so none is shown; one
  // four days ago lets the next through.
  if (lastReminder > Game::now() - UPDATE_REMINDER_SECONDS) return;
  gameData->setFlag(FlagDataName::APP_VERSION, Game::now());
  Game::popupManager().addToStack(make<UpdateGamePopup>().get());
}

void LoginCommand::checkVIP(const LoginReply& data) {
  if (data.vipStatus) {
    player->setVipStatus(json::isTruthy(*data.vipStatus) ? VIPStatus::IS_VIP : VIPStatus::IS_NOT_VIP);
    // Has to come between the two setters around it: it compares the new membership with the one
    // remembered from the last login, which the next line overwrites.
    remindOfMembership(data.vipDays);
    vipModel->setIsVIPLastTime(player->isVIP());
  }
  if (data.vipExpire) player->setVipExpire(*data.vipExpire);
}

// Two cases lead to a notice. A player who was a member at the last login and no longer is gets
// told once. A current member with 3 days or fewer left is told at most once a day, while 4 days
// left bring nothing.
void LoginCommand::remindOfMembership(int daysLeft) {
  const auto remind = [](std::string_view key) {
    Game::popupManager().addToStack(
        make<VIPNoticePopup>(Lang::getWord("jobs", key), Lang::getWord("jobs", "pay_vip")).get());
  };
  if (!player->isVIP()) {
    if (vipModel->isVIPLastTime()) remind("vip_deadline");
  } else if (daysLeft <= VIP_REMINDER_DAYS &&
             TimeUtil::getElapseDay(vipModel->lastPopupNoticeTime(), Game::now()) >= 1) {
    // Noted at the moment of the notice, so further logins on the same day stay quiet.
    vipModel->setLastPopupNoticeTime(Game::now());
    remind("vip_going_deadline");
  }
}

void LoginCommand::checkInviteRewards(const LoginReply& data) {
  if (data.inviteCode) Config::HOST().setInviteCode(*data.inviteCode);
  if (!data.invitePrize.is_array()) return;

  // The number of friends who came, then the cash for them.
  auto prize = json::read<std::vector<int>>(data.invitePrize);
  // Guarantees that both entries read below exist. A list of [5] becomes [5, 0], five friends and
  // no cash, and entries after the second are ignored.
  prize.resize(std::max<std::size_t>(prize.size(), 2));
  const auto claim = make<InviteCodePrizeEvent>(InviteCodePrizeEvent::INVITE_PRIZES, prize[0], prize[1]);
  // The cash is paid once the server has accepted the claim.
  const auto popup = make<RewardPopup>(Lang::getWord("friendslist", "invite_code_prize", claim->num),
                                       Reward{.cash = claim->prizes, .autoApply = false});
  // The handler captures the claim by value, which keeps it alive until the player confirms.
  popup->confirmed.addOnce({this, [this, claim] { messageBus->dispatch(CommonMessage::INVITE_PRIZES, claim.get()); }});
  Game::popupManager().popup(popup.get());
}

void LoginCommand::checkDailyReward() {
  // The first run only switches the popup on, so the daily reward is offered from a later login.
  if (player->isFirstEnterGame()) return gameData->setFlag(FlagDataName::SHOW_DAILY_REWARD_POPUP, true);
  const auto now = Game::now();
  const int elapsedDays = TimeUtil::getElapseDay(json::toInt64(gameData->getFlag(LAST_DAILY_REWARD_TIME)), now);
  // The streak is brought up to date before the popup is made.
  advanceStreak(elapsedDays);
  if (elapsedDays < 1 || !json::isTruthy(gameData->getFlag(FlagDataName::SHOW_DAILY_REWARD_POPUP))) return;
  Game::popupManager().addToStack(make<DailyRewardPopup>().get());
  gameData->setFlag(LAST_DAILY_REWARD_TIME, now);
}

// With 7 rewards the day runs from 0 to 6. One day after day 5 gives 6, and one day after day 6
// starts again at 0. A gap of two days, a negative gap or a stored day outside the range also
// leads to 0; the same day changes nothing.
void LoginCommand::advanceStreak(int elapsedDays) {
  if (elapsedDays == 0) return;
  const int day = player->loginDays();
  const bool goesOn = elapsedDays == 1 && day >= 0 && day < Config::DAILY_REWARD().getRewardNum() - 1;
  player->setLoginDays(goesOn ? day + 1 : 0);
}

void LoginCommand::checkRecoverData(const LoginReply& data, bool isRepaired) {
  // Needs a reply that carries a status, a player whose status is 0 and a reply without a repair
  // entry. checkUserStatus has already stored the status by now.
  if (!data.status || player->status() != 0 || isRepaired) return;
  // The reply holds the player record of the server's copy, which is offered only where the game could take it.
  Json record = data.user;
  if (!gameData->wouldAdmit(readPlayerRecord(record))) return;
  const auto remote = AccountData::onServer(record);
  // The server's copy is offered when it is further on, or when what this device holds needed repair.
  const bool localIsWhole = gameData->recovery() == StoreRecovery::NONE;
  // With whole local data at level 12, a remote level of 12 is not offered but 13 is. After a
  // repair of the local data even a remote level of 5 is offered.
  if (localIsWhole && remote.player.level <= player->level()) return;
  Game::popupManager().addToStack(
      make<RecoverDataPopup>(std::vector{remote, AccountData::onDevice(player->encode())}).get());
}

}  // namespace velmora
