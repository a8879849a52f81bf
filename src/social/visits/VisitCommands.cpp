/*
 * Fetches another player's save, builds a map from it and shows that in the world. execute() opens
 * a loading popup and asks the server, if need be after the friends list has come. onArrived()
 * checks the reply and builds the map before show() changes the state of the game. For a friend,
 * greetFriend() then starts the help checks, at once or after the reward popup, and they run on
 * the second ticker until the map leaves the stage. GoHomeCommand takes back what show() has set.
 */
#include "social/visits/VisitCommands.h"

#include <algorithm>

#include "base/lang/Lang.h"
#include "base/message/MessageBus.h"
#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "economy/residents/NPCModel.h"
#include "house/panel/StuffPanel.h"
#include "houseview/item/Item.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "social/friends/FriendEvents.h"
#include "social/friends/FriendsModel.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/visits/FriendItemsModel.h"
#include "ui/info/FriendArea.h"
#include "ui/info/InfoPart.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/RewardPopup.h"
#include "ui/popup/UpdatePopups.h"

namespace velmora {

/// The save of the player being visited, as far as the visit shows it.
struct VisitedHouse {
  struct User {
    std::optional<std::string> version;

    void fields(auto&& field) { field("version", version); }
  };

  User user;
  // Optional, so that isComplete() can tell a missing section from an empty one.
  std::optional<Json> items;
  std::optional<std::map<std::string, Json>> houses;
  std::optional<Json> residents;

  void fields(auto&& field) {
    field("user", user);
    field("items", items);
    field("houses", houses);
    field("residents", residents);
  }
};

namespace {

void showVisitError() {
  Game::popupManager().popup(
      make<MessagePopup>(Lang::getWord("friendslist", "visit_error"), MessageOptions{.hasCancel = false}).get());
}

/// The reply to a visit.
struct VisitReply {
  std::optional<VisitedHouse> host;
  // Kept as raw Json because it is only tested for being truthy, which does not tie the reply to
  // one type.
  Json isPrize;

  void fields(auto&& field) {
    field("friend", host);
    field("isPrize", isPrize);
  }
};

// Only presence is tested here. Content that makes a later step throw is caught in buildMap().
bool isComplete(const VisitedHouse& host) { return host.user.version && host.items && host.houses && host.residents; }

bool needsNewerGame(const VisitedHouse& host) {
  return Game::versionALargerThanB(host.user.version.value_or(""), Config::HOST().appVersion());
}

FriendCard cardOf(const FriendData& data) {
  return {.uid = data.uid(),
          .ucode = data.ucode(),
          .name = data.name(),
          .headURL = data.headURL(),
          .level = data.level(),
          .homeValue = data.homeValue(),
          .isvip = data.isvip(),
          .isDefault = data.isDefault()};
}

}  // namespace

void VisitFriendCommand::execute() {
  // A request for the house already on show is dropped. GoHomeCommand clears that uid, so the same
  // friend can be visited again later.
  if (uid().empty() || uid() == friends->visitFriendUid()) return;
  const auto popup = make<LoadingPopup>(Lang::getWord("friendslist", "visit_friend_loading"), TIME_OUT);
  loading = popup;
  popup->timeOutSignal.addOnce({this, &VisitFriendCommand::onTimeOut});
  Game::popupManager().popup(popup.get());

  // The news can lead here before the list says who this is, and whether the day's reward is still due.
  const bool listIsOwed = !friends->friendsList() || friends->isLoadingFriendslist();
  // A uid found in either list is asked for at once, even while a list is loading. An unknown one
  // waits only if a list is still to come.
  if (!listIsOwed || friends->isFriend(uid()) || friends->getSuggestFriendByUid(uid()) != nullptr) return request();
  friends->friendsDataUpdateSignal.addOnce({this, &VisitFriendCommand::onListArrived});
  if (!friends->isLoadingFriendslist()) friends->refreshFriendsList();
}

const std::string& VisitFriendCommand::uid() const { return event->uid; }

// After a failure or a time-out the list may come much later, when the player is doing something else.
void VisitFriendCommand::onListArrived() {
  if (loading && !loading->isClosed()) request();
}

void VisitFriendCommand::request() {
  const FriendData* host = friends->getFriendDataByUid(uid());
  // A host in no list gives 0, the same as one already visited.
  const int first = host != nullptr && !host->isVisited() ? 1 : 0;
  server->call(CallName::VISIT_FRIEND, {{"fuid", uid()}, {"first", first}}, {this, &VisitFriendCommand::onArrived},
               {this, &VisitFriendCommand::onFailed});
}

void VisitFriendCommand::onTimeOut() {
  // The flag outlasts the popup, so a late reply or failure is dropped by endWaiting() and the
  // error shows only once.
  timedOut = true;
  showVisitError();
}

bool VisitFriendCommand::endWaiting() {
  if (loading) loading->close();
  return !timedOut;
}

void VisitFriendCommand::onFailed() {
  if (endWaiting()) showVisitError();
}

void VisitFriendCommand::onArrived(const ServerCallSignal& reply) {
  if (!endWaiting()) return;
  const auto visit = json::read<VisitReply>(reply.data());
  if (!visit.host || !isComplete(*visit.host)) return showVisitError();
  const VisitedHouse& saved = *visit.host;
  if (needsNewerGame(saved))
    return Game::popupManager().popup(make<UpdateVersionPopup>(Lang::getWord("friendslist", "version_error")).get());

  const bool isFriend = friends->isFriend(uid());
  // The reference keeps the host's data alive through show() and greetFriend(), whatever they set
  // off in the lists.
  const Ref<FriendData> host =
      share(isFriend ? friends->getFriendDataByUid(uid()) : friends->getSuggestFriendByUid(uid()));
  const Ref<Map> built = host ? buildMap(saved) : nullptr;
  if (!built) return showVisitError();

  show(built.get(), *host);
  if (isFriend) greetFriend(*host, json::isTruthy(visit.isPrize));
  friendsPanel().refreshFriendList();
}

Ref<Map> VisitFriendCommand::buildMap(const VisitedHouse& host) {
  // An exception from a fill() or from initialize() ends as a null map, which onArrived() reports
  // as a failed visit.
  try {
    const auto house = make<HouseModelBase>();
    const auto rooms = host.houses->find(std::string(RoomsConfig::DEFAULT_HOUSE));
    // A save without the default house goes on with an empty Json.
    house->fill(rooms != host.houses->end() ? rooms->second : Json());
    const auto residents = make<FriendNPCModel>();
    residents->fill(*host.residents);
    const auto things = make<FriendItemsModel>();
    things->fill(*host.items);
    items = things;

    auto built = make<Map>(false);
    built->initialize(house.get(), things.get(), residents.get());
    return built;
  } catch (const std::exception& error) {
    Tracer::add("[VisitFriendCommand/buildMap]", escapeMarkup(error.what()));
    return nullptr;
  }
}

void VisitFriendCommand::show(Map* built, const FriendData& host) {
  map = built;
  // Left open behind the visit, it could never be opened again.
  if (infoPart->stuffPanel->isOpened()) messageBus->dispatch(CommonMessage::CLOSE_STUFF_PANEL);
  Game::setIsAtHome(false);
  world->switchToFriendHome(built);
  infoPart->goVisit(cardOf(host), friends->isFriend(uid()));
  // FriendCareItemCommand reads this uid to know whose thing was helped, and execute() uses it to
  // refuse a repeated visit.
  friends->setVisitFriendUid(uid());
}

void VisitFriendCommand::greetFriend(const FriendData& host, bool isPrize) {
  messageBus->dispatch(CommonMessage::VISIT_FRIEND_SUCCESSED, uid());
  if (isPrize && friends->hasVisitReward()) {
    const Reward reward{.coin = FriendsModel::getVisitRewardCoin(host.isNew(), player->isVIP()),
                        .exp = FriendsModel::getVisitRewardExp(host.isNew(), player->isVIP())};
    const auto popup = make<RewardPopup>(Lang::getWord("friendslist", "visit_reward"), reward);
    // The help checks wait until the reward is confirmed; by then the house may already be gone.
    popup->confirmed.addOnce({this, &VisitFriendCommand::startHelpChecks});
    Game::popupManager().addToQueue(popup.get());
  } else {
    startHelpChecks();
  }
  friends->visitFriend(uid());
}

void VisitFriendCommand::startHelpChecks() {
  // Covers the player leaving while the reward popup was open: no ticker method is added that
  // nothing would remove.
  if (!map || map->stage() == nullptr) return;
  map->addEventListener(Event::REMOVED_FROM_STAGE, {this, &VisitFriendCommand::stopHelpChecks});
  if (const FriendNativeData* record = friends->getCareData(uid())) {
    // Pending kinds get their marks back. A kind listed twice marks two things, because mark()
    // skips those that have one; if none is free, it is passed over.
    for (const ItemCareType pending : record->careItemArray) mark(pending);
  }
  Game::secondTicker().addMethod({this, &VisitFriendCommand::checkHelp});
}

void VisitFriendCommand::stopHelpChecks() { Game::secondTicker().removeMethod({this, &VisitFriendCommand::checkHelp}); }

void VisitFriendCommand::checkHelp() {
  if (!friends->checkIfCanCare(uid())) return;
  // The kind after the drawn one is tried first, then the others in their order.
  auto types = FriendsModel::CARE_TYPE_PRIORITY;
  const int drawn = service<Random>().below(static_cast<int>(types.size()));
  std::rotate(types.begin(), types.begin() + (drawn + 1) % std::ssize(types), types.end());
  for (const ItemCareType type : types) {
    // The kind is recorded only after a thing has really been marked, and one call adds one mark
    // at most.
    if (!items->checkCareTypeAvailable(type) || !mark(type)) continue;
    friends->addCareItem(uid(), type);
    return messageBus->dispatch(CommonMessage::ITEM_NEED_CLEAN_HELP);
  }
}

bool VisitFriendCommand::mark(ItemCareType type) {
  Item* item = items->getRandomItem(type);
  if (item == nullptr) return false;
  // The status keeps getRandomItem() from choosing this thing again, and the tip is what the
  // player sees. FriendCareItemCommand takes both back.
  item->itemData().careStatus = CareStatus::NEED_CARE;
  item->addCareTip(type);
  return true;
}

void VisitDefaultFriendCommand::execute() {
  if (friends->friendsList()) return visit();
  // The default friend is known only from the list, so the visit waits for it.
  friends->friendsDataUpdateSignal.addOnce({this, &VisitDefaultFriendCommand::visit});
  friends->refreshFriendsList();
}

void VisitDefaultFriendCommand::visit() {
  // Without a default friend nothing happens, and no error is shown.
  if (const FriendData* host = friends->defaultFriendData()) {
    messageBus->dispatch(CommonMessage::VISIT_FRIEND,
                         make<FriendEvent>(FriendEvent::VISIT_FRIEND, host->uid(), host->ucode()).get());
  }
}

void GoHomeCommand::execute() {
  infoPart->goHome();
  world->goHome();
  // The empty uid also lets execute() accept the house just left.
  friends->setVisitFriendUid({});
  Game::setIsAtHome(true);
}

}  // namespace velmora
