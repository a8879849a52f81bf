/*
 * Carries the player's friend actions to the game server or to Facebook and brings the answers
 * into the friends model. Suggested and Facebook friends are stored in the model first, and the
 * panel is then filled from what the model made of them. Both ways of inviting a friend share one
 * request that turns refusal codes into texts. Removing a friend asks the player first and changes
 * the lists only on the server's reply, while accepting one makes the model refresh its list.
 */
#include "social/friends/FriendCommands.h"

#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "platform/extensions/Facebook.h"
#include "shell/Game.h"
#include "shell/server/IServer.h"
#include "social/friends/FriendEvents.h"
#include "social/friends/FriendsModel.h"
#include "social/friendslist/FriendsListPanel.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/friendslist/NoticePopup.h"
#include "social/news/NewsEvents.h"
#include "social/news/NewsModel.h"
#include "ui/popup/LoadingPopup.h"

namespace velmora {
namespace {

/// The replies that bring lists of players.
struct FriendsListReply {
  Json friends;

  void fields(auto&& field) { field("friends", friends); }
};

struct SuggestsReply {
  Json suggest;

  void fields(auto&& field) { field("suggest", suggest); }
};

struct FBFriendsReply {
  Json data;

  void fields(auto&& field) { field("data", data); }
};

constexpr int FACEBOOK_TIME_OUT = 15;

Ref<MessagePopup> wideMessage(std::string text) {
  return make<MessagePopup>(std::move(text), MessageOptions{.width = 500, .height = 200});
}

/// Empty for a code without a text of its own.
std::string_view refusalKey(ServerCode code) {
  switch (code) {
    case ServerCode::USER_NOT_EXIST:
    case ServerCode::USER_NOT_INVAILD:
      return "invalid_input";
    case ServerCode::USER_NOT_CONNECT:
      return "target_not_connect";
    case ServerCode::SAME_ACCOUNT:
      return "same_account_error";
    case ServerCode::TARGET_MAX_FRIEND:
      return "target_max_friend";
    default:
      return {};
  }
}

}  // namespace

void GetFriendsListCommand::execute() {
  server->call(CallName::GET_FRIENDS_LIST, {}, {this, &GetFriendsListCommand::onListed},
               {this, &GetFriendsListCommand::onFailed});
}

void GetFriendsListCommand::onListed(const ServerCallSignal& reply) {
  friends->fillFriendsList(json::read<FriendsListReply>(reply.data()).friends);
}

void GetFriendsListCommand::onFailed() {
  // A failed call never gets to fillFriendsList, so the model has to be told here that the loading
  // is over.
  friends->cancelLoading();
  Game::popupManager().popup(wideMessage(Lang::getWord("friendslist", "get_friendslist_error")).get());
}

void GetSuggestFriendsCommand::execute() {
  server->call(CallName::GET_SUGGEST_FRIENDS, {}, {this, &GetSuggestFriendsCommand::onSuggested});
  // The panel may have no such page at this moment. The request is sent all the same, and only the
  // wait animation is left out.
  if (FriendsListPanel* page = friendsPanel().suggestFriendsPanel()) page->showLoading();
}

void GetSuggestFriendsCommand::onSuggested(const ServerCallSignal& reply) {
  const Json records = json::read<SuggestsReply>(reply.data()).suggest;
  // A reply without a list changes nothing: the model, the page and needRequestSuggests stay as
  // they were.
  if (!records.is_array()) return;
  friends->fillSuggestFriends(records);
  friendsPanel().fillSuggestFriends(friends->suggestFriends());
  friends->needRequestSuggests = false;
}

void FriendRequestCommand::request(Json target, std::string otherError) {
  // The text is moved into the handler because the handler runs on the server's reply, when the
  // parameter of this method may be long gone.
  const auto onRefused = [otherError = std::move(otherError)](const ServerCallSignal& reply) {
    const auto key = refusalKey(reply.code());
    // SAME_ACCOUNT shows the text of "same_account_error", for example, while a code that
    // refusalKey does not list gives an empty key and so shows `otherError`.
    Game::popupManager().popup(make<NoticePopup>(key.empty() ? otherError : Lang::getWord("friendslist", key)).get());
  };
  server->call(CallName::ADD_NEW_FRIEND, std::move(target), {this, [] { NoticePopup::show("invite_success"); }},
               {this, onRefused});
}

void AddFriendCommand::execute() {
  // This check comes before the one for the limit, so a player with a full list who enters an
  // existing friend's code is told that they are neighbours already.
  if (friends->isFriendByUcode(event->ucode)) return NoticePopup::show("neighbor_exist");
  const int cap = Game::isVIP() ? Config::VIP().vipMaxFriendCount() : Config::VIP().normalMaxFriendCount();
  // The list is null until the first reply, and the limit is not checked here then. With a cap of
  // 50, the 50th friend can still be requested but not the 51st.
  if (const auto list = friends->friendsList(); list && std::ssize(*list) >= cap)
    return NoticePopup::show("max_friend_count");
  request({{"ucode", event->ucode}}, Lang::getWord("friendslist", "friend_data_error"));
}

void AddFBFriendCommand::execute() { request({{"connectId", event->connectId}}, "error"); }

void RemoveFriendCommand::execute() {
  const auto question = wideMessage(Lang::getWord("popup", "remove_friend_notice"));
  // Connected before the question is shown, and for one answer only, so one question leads to at
  // most one removal request.
  question->confirmed.addOnce({this, &RemoveFriendCommand::onConfirmed});
  Game::popupManager().popup(question.get());
}

void RemoveFriendCommand::onConfirmed() {
  server->call(CallName::REMOVE_FRIEND, {{"fuid", event->uid}}, {this, &RemoveFriendCommand::onRemoved});
}

void RemoveFriendCommand::onRemoved() {
  // The page may be absent and is then skipped, but the model drops the friend either way. Both
  // find the friend by the same uid.
  if (FriendsListPanel* page = friendsPanel().myFriendsPanel()) page->removeFriend(event->uid);
  friends->removeFriend(event->uid);
}

void AcceptFriendCommand::execute() {
  Tracer::add("[AcceptFriendCommand/execute]");
  server->call(CallName::ACCEPT_FRIEND, event->answer(), {this, &AcceptFriendCommand::acceptSuccessHandler});
}

void AcceptFriendCommand::acceptSuccessHandler() {
  Tracer::add("[AcceptFriendCommand/acceptSuccessHandler]");
  // Nothing of the reply is used: the new friend comes in with the refreshed list, and the news
  // entry is looked up by its own id.
  friends->refreshFriendsList();
  news->processMessage(event->newsData.id);
}

void GetFBFriendsCommand::execute() {
  Tracer::add("[GetFBFriendsCommand/execute]", service<Facebook>().isSessionOpen());
  ensureLogin();
}

// The wait popup is opened here and not in execute(), so a login that is refused or cannot take
// place leaves no popup behind.
void GetFBFriendsCommand::onLoggedIn() {
  const auto popup = make<LoadingPopup>(Lang::getWord("popup", "wait_popup_content"), FACEBOOK_TIME_OUT);
  loading = popup;
  Game::popupManager().popup(popup.get());
  auto& facebook = service<Facebook>();
  facebook.graphRequest("/me/friends",
                        {{"fields", "id,name,username,installed"}, {"accessToken", facebook.accessToken()}}, "GET",
                        {this, &GetFBFriendsCommand::getFriendsSuccessHandler});
}

void GetFBFriendsCommand::getFriendsSuccessHandler(const Json& reply) {
  // The reference is weak because the popup can be gone before the reply comes. A late reply then
  // skips the closing but still fills the lists.
  if (loading) loading->close();
  const Json entries = json::read<FBFriendsReply>(reply).data;
  // Checked after the closing, so an answer without a list ends the wait too and leaves the
  // earlier friends in place.
  if (!entries.is_array()) return;
  Tracer::add("[GetFBFriendsCommand/getFriendsSuccessHandler]", entries.size());
  friends->fillFBFriends(entries);
  friendsPanel().fillFBFriends(*friends->fbFriendsArray());
}

}  // namespace velmora
