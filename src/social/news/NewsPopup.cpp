/*
 * Fetches the news and shows them in a popup that can open before they arrive. OpenNewsCommand
 * sends the call and opens the popup with a loading sign; the reply refreshes the model, whose
 * list the popup then shares, and resets the unread count. Button events bubble from the rows to
 * the popup, where its mediator turns them into messages or visits. The way back is the model's
 * removal signal, on which the mediator takes the row out. A second mediator shows the unread
 * count outside the popup.
 */
#include "social/news/NewsPopup.h"

#include <algorithm>
#include <span>

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "shell/account/AccountPopups.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "social/LoadingClip.h"
#include "social/friends/FriendEvents.h"
#include "social/friends/FriendsModel.h"
#include "social/news/NewsRows.h"
#include "ui/button/ButtonFactory.h"
#include "ui/info/InfoPart.h"
#include "ui/info/NewsArea.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double HEADER_BOTTOM = 124;
constexpr double LIST_Y = 94;
// The header's bottom is at 124, so the list starts 10 below it. With the list's height of 411 it
// ends at 545, still inside the popup's 572.
constexpr double LIST_Y_BELOW_HEADER = 134;
constexpr double EMPTY_TEXT_Y = 192;
constexpr double EMPTY_TEXT_WIDTH = 500;
constexpr double EMPTY_BUTTON_GAP = 20;

/// The reply that lists the news.
struct MessagesReply {
  Json messages;

  void fields(auto&& field) { field("messages", messages); }
};

}  // namespace

NewsPopup::NewsPopup() : NormalPopup(747, 572, Lang::getWord("popup", "news")) {}

void NewsPopup::createContent() {
  page = addNew<Sprite>();
  DisplayUtil::add(make<LoadingClip>().get(), page.get(), popupWidth / 2.0, popupHeight / 2.0, Aligns::CENTER);
}

void NewsPopup::fillMessages(NewsList list, int unread) {
  messages = std::move(list);
  // A negative count must become 0 before the conversion to std::size_t below, where it would turn
  // into a huge number and mark the whole list.
  newCount = std::max(unread, 0);
  // The span may not reach past the list: with 5 unread and 3 messages, 3 are marked, though the
  // header still says 5.
  const auto fresh = std::min<std::size_t>(newCount, messages->size());
  // The marks have to be set before showContent, because each row copies its message when it is
  // made.
  for (NewsData& message : std::span(*messages).first(fresh)) message.isNew = true;
  showContent();
}

void NewsPopup::removeMessage(const std::string& messageId) {
  // There is no selector while the loading sign or the empty state is up, and a removal may be
  // signalled then too.
  if (!selector) return;
  selector->removeItem(messageId);
  // The model takes the message out of the shared list before it signals, so showContent judges
  // the list as it is after the removal.
  if (selector->newsNum() == 0) showContent();
}

void NewsPopup::showContent() {
  page->removeChildren();
  // Dropped along with the page's children, since removeMessage takes a selector for a sign that
  // rows are on show.
  selector = nullptr;
  messages->empty() ? showEmptyState() : showList();
}

void NewsPopup::showList() {
  if (newCount > 0) {
    const auto header =
        GameTextField::createLabel(Lang::getWord("popup", "news_nums", newCount), Config::STYLE().popupField());
    DisplayUtil::add(header.get(), page.get(), popupWidth / 2.0, HEADER_BOTTOM, Aligns::BOTTOM);
  }
  selector = page->addNew<NewsSelector>();
  // Integer division keeps the rows off half pixels: (747 - 690) / 2 gives 28, not 28.5. It is the
  // rows that are centred, not the slightly wider list.
  const int wholePixelX = (popupWidth - NewsBase::WIDTH) / 2;
  selector->moveTo(wholePixelX, newCount > 0 ? LIST_Y_BELOW_HEADER : LIST_Y);
  selector->fillItems(*messages);
}

void NewsPopup::showEmptyState() {
  const auto text = GameTextField::createParagraph(
      Lang::getWord("news", "news_empty"), Config::STYLE().popupField().withAlign(TextAlign::CENTER), EMPTY_TEXT_WIDTH);
  DisplayUtil::add(text.get(), page.get(), popupWidth / 2.0, EMPTY_TEXT_Y, Aligns::TOP);
  const auto button = ButtonFactory::createLabelButton(Lang::getWord("news", "visit_friend"), 20);
  // Placed from the text's lower edge, so that it moves down when a translation takes more lines.
  DisplayUtil::addTogether(button.get(), text.get(), 0, EMPTY_BUTTON_GAP, Aligns::TOP, Aligns::BOTTOM);
  button->addEventListener(PointerEvent::PRESS, {this, [this] { emit(NewsPopupEvent::NEWS_POPUP_VISIT_FRIEND); }});
}

void NewsPopupMediator::onRegister() {
  addSignalListener(news->messageRemoveSignal, {this, &NewsPopupMediator::onMessageRemoved});
  // Accepting and ignoring share one message. The event's type still tells them apart: its
  // answer() gives a stat of 1 for accepting and 0 for ignoring.
  bindEventToMessage(view, NewsUnitEvent::ACCEPT_INVITE, CommonMessage::ACCEPT_FRIEND_REQUEST);
  bindEventToMessage(view, NewsUnitEvent::IGNORE_INVITE, CommonMessage::ACCEPT_FRIEND_REQUEST);
  bindEventToMessage(view, NewsUnitEvent::SEND_GIFT, CommonMessage::ANSWER_GIFT);
  bindEventToMessage(view, NewsUnitEvent::IGNORE_ASK, CommonMessage::ANSWER_GIFT);
  bindEventToMessage(view, NewsUnitEvent::ACCEPT_GIFT, CommonMessage::RECIEVE_GIFT);
  bindEventToMessage(view, NewsUnitEvent::IGNORE_GIFT, CommonMessage::RECIEVE_GIFT);
  addEventListener(view, NewsUnitEvent::VISIT_FRIEND, {this, &NewsPopupMediator::visitSender});
  addEventListener(view, NewsPopupEvent::NEWS_POPUP_VISIT_FRIEND, {this, &NewsPopupMediator::goToFriends});
}

void NewsPopupMediator::visitSender(const NewsUnitEvent& event) {
  view->close();
  // The event has its own copy of the message, so the sender can still be read after the popup has
  // closed.
  dispatchMessage(CommonMessage::VISIT_FRIEND, make<FriendEvent>(FriendEvent::VISIT_FRIEND, event.newsData.sender));
}

void NewsPopupMediator::goToFriends() {
  view->close();
  // The friends panel opens only for a connected player. Others are first asked to connect.
  if (player->hasConnected()) {
    infoPart->openFriendsPanel();
  } else {
    Game::popupManager().popup(make<ConnectSocialPopup>().get());
  }
}

void OpenNewsCommand::execute() {
  server->call(CallName::GET_MESSAGES, {}, {this, &OpenNewsCommand::onMessages});
  const auto shown = make<NewsPopup>();
  // Held weakly, as the player may close the popup before the reply comes. The reply then still
  // updates the model.
  popup = shown;
  Game::popupManager().popup(shown.get());
}

void OpenNewsCommand::onMessages(const ServerCallSignal& reply) {
  if (const auto messages = json::read<MessagesReply>(reply.data()); messages.messages.is_array()) {
    news->refreshMessages(messages.messages);
    // The count is read here, before it is set to 0 at the end. The other way round, no row would
    // be marked as new.
    if (popup) popup->fillMessages(news->totalMessages(), news->newMessageCount());
    checkNewFriends();
  }
  news->setNewMessageCount(0);
}

void OpenNewsCommand::checkNewFriends() {
  const auto tellsOfNewFriend = [this](const NewsData& message) {
    return message.type == NewsType::INVITE_FEEDBACK && !friends->isFriend(message.sender);
  };
  // One refresh is enough however many senders are missing, so the search stops at the first.
  if (std::ranges::any_of(*news->totalMessages(), tellsOfNewFriend)) friends->refreshFriendsList();
}

void NewsAreaMediator::onRegister() {
  // The signals tell only of later changes, so the count that is already there has to be shown
  // once by hand.
  refresh();
  addSignalListener(news->messageRemoveSignal, {this, &NewsAreaMediator::refresh});
  addSignalListener(news->newMessageChangedSignal, {this, &NewsAreaMediator::refresh});
}

void NewsAreaMediator::refresh() { view->show(news->newMessageCount()); }

}  // namespace velmora
