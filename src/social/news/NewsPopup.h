// The list of news, with the command that fetches them. It waits until it is filled, and offers the way to the friends
// panel once no message is left.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "social/SocialCommand.h"
#include "social/news/NewsModel.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class NewsArea;
class NewsSelector;
class NewsUnitEvent;
class PlayerModel;

class NewsPopup final : public NormalPopup {
 public:
  NewsPopup();

  /// The server lists the unread messages first.
  void fillMessages(NewsList list, int unread);
  void removeMessage(const std::string& messageId);

 private:
  void createContent() override;
  void showContent();
  void showList();
  void showEmptyState();

  NewsList messages;
  int newCount = 0;
  Ref<Sprite> page;
  Ref<NewsSelector> selector;
  FrameworkViewActivator activator{this};
};

class NewsPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void onMessageRemoved(const NewsSignal& removed) { view->removeMessage(removed.messageId()); }
  void visitSender(const NewsUnitEvent& event);
  void goToFriends();

  Inject<NewsPopup> view{this};
  Inject<NewsModel> news{this};
  Inject<InfoPart> infoPart{this};
  Inject<PlayerModel> player{this};
};

class OpenNewsCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void onMessages(const ServerCallSignal& reply);
  void checkNewFriends();

  Inject<NewsModel> news{this};
  Weak<NewsPopup> popup;
};

/// Keeps the unread count on the head-up display.
class NewsAreaMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void refresh();

  Inject<NewsArea> view{this};
  Inject<NewsModel> news{this};
};

}  // namespace velmora
