// Adds to a house driver a player's hands for the friends panel, the news and visits, and the replies to script them.
#pragma once

#include <fmt/format.h>

#include "houseview/item/CareTip.h"
#include "shell/messages/Messages.h"
#include "social/friends/FriendEvents.h"
#include "social/friends/FriendsModel.h"
#include "social/friendslist/FindFriendPanel.h"
#include "social/friendslist/FriendsListPanel.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/news/NewsRows.h"
#include "support/HouseDriver.h"
#include "ui/button/AssetButton.h"
#include "ui/button/LabelButton.h"
#include "ui/info/DesignArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/NewsArea.h"

namespace velmora {

template <std::derived_from<HouseDriver> Base>
struct SocialHands : Base {
  static constexpr auto DEFAULT_FRIEND = "neighbour.vivi";

  /// A returning player of level 5, who has had today's daily reward.
  void givenSociablePlayer(bool connected = true) {
    this->givenSave([&](Json& save) {
      const std::string& name = this->options.profile.name;
      save["user"].update({{"level", 5}, {"connectId", connected ? name : ""}, {"connectData", {{"name", name}}}});
    });
  }

  // --- Scripted replies

  static Json friendRecord(const std::string& uid, const Json& changes = Json::object()) {
    Json record = {{"uid", uid}, {"ucode", "code-" + uid}, {"level", 4}, {"isDefault", uid == DEFAULT_FRIEND}};
    record["connectData"]["name"] = uid;
    record.update(changes);
    return record;
  }
  /// The default friend, and friends named f1, f2, ...
  void replyFriends(int count) {
    Json records = Json::array({friendRecord(DEFAULT_FRIEND)});
    for (int number = 1; number <= count; ++number) records.push_back(friendRecord(fmt::format("f{}", number)));
    this->reply(CallName::GET_FRIENDS_LIST, {{"friends", records}});
  }
  static Json visitReply(bool isPrize = false) {
    Json house = HouseDriver::showpiece();
    house["user"]["version"] = "1.0.0";
    return {{"friend", house}, {"isPrize", isPrize}};
  }
  static Json messageRecord(int id, const char* type, const std::string& sender, int age = 0) {
    return {{"id", id},
            {"type", type},
            {"sender", sender},
            {"content", {{"name", sender}, {"part", "9001"}}},
            {"createTime", Driver::START_TIME - age}};
  }

  // --- Playing. Each step lets replies arrive and popups open.

  InfoPart& hud() const { return this->template model<InfoPart>(); }
  FriendsModel& friends() const { return this->template model<FriendsModel>(); }
  FriendsPanel& panel() const { return *hud().friendsPanel; }
  Map& friendMap() const { return *this->template model<WorldPart>().friendMap(); }
  static PopupBase* topPopup() { return Game::popupManager().currentPopup(); }

  void use(const DisplayObject* control) {
    this->tap(control);
    this->settle();
  }
  void useText(std::string_view text, DisplayObject* within = nullptr) {
    this->tapText(text, within);
    this->settle();
  }
  void useNamed(std::string_view name, DisplayObject* within = nullptr) { use(this->findNamed(name, within)); }
  /// The last button of the popup on top.
  void agree() { use(this->template find<LabelButton>(topPopup())); }
  void dismiss() { useNamed("CloseButton", topPopup()); }

  void openFriends() { use(hud().designArea->friendsButton.get()); }
  void closeFriends() { use(panel().closeButton()); }
  void openNews() { use(hud().newsArea.get()); }
  void enter(const EnterTextField* field, const std::string& text) {
    this->tap(field);
    this->type(text);
  }
  FriendUnit* cardOf(const std::string& uid) const {
    for (FriendUnit* card : this->template findAll<FriendUnit>()) {
      if (card->friendData().uid() == uid) return card;
    }
    throw std::runtime_error("No card of " + uid + " is shown");
  }
  NewsBase* rowOf(std::string_view type) const {
    for (NewsBase* row : this->template findAll<NewsBase>()) {
      if (row->data.type == type) return row;
    }
    throw std::runtime_error(fmt::format("No news of the type {} is shown", type));
  }
  void visit(const std::string& uid) {
    this->send(CommonMessage::VISIT_FRIEND, make<FriendEvent>(FriendEvent::VISIT_FRIEND, uid));
    this->settle();
  }
  /// The first thing of that kind in the visited house.
  Item& friendsItem(std::string_view gid) const {
    for (Item* thing : this->template findAll<Item>(&friendMap())) {
      if (thing->itemData().gid() == gid) return *thing;
    }
    throw std::runtime_error(fmt::format("The visited house has no {}", gid));
  }
  /// Asks for a copy through the item menu, which leaves the confirmation open.
  void askForCopy(Item& thing) {
    this->act([&] { friendMap().addItemMenu(&thing, ItemMenu::Mode::FRIEND_MODE); });
    this->settle();
    useNamed("Opt_buy");
  }
  /// Brings a help mark into view, taps it and waits until its bar is full.
  void help(CareTip& tip) {
    const Point middle{this->options.width / 2.0, this->options.height / 2.0};
    const Point offCentre = friendMap().globalToLocal(tip.globalBounds().center()) - friendMap().globalToLocal(middle);
    this->act([&] { friendMap().pan(offCentre / friendMap().getCurrentZoom()); });
    this->tap(&tip);
    this->advanceMs(600);
  }
};

struct SocialTest : SocialHands<HouseTest> {};

}  // namespace velmora
