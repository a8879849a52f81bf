// What the buttons of the news popup ask for. Both kinds bubble.
#pragma once

#include "platform/core/Event.h"
#include "social/news/NewsModel.h"

namespace velmora {

class NewsUnitEvent final : public Event {
 public:
  using Type = EventType<NewsUnitEvent>;

  static constexpr Type ACCEPT_INVITE{"acceptInvite"};
  static constexpr Type IGNORE_INVITE{"ignoreInvite"};
  static constexpr Type SEND_GIFT{"sendGift"};
  static constexpr Type IGNORE_ASK{"ignoreAsk"};
  static constexpr Type ACCEPT_GIFT{"acceptGift"};
  static constexpr Type IGNORE_GIFT{"ignoreGift"};
  static constexpr Type VISIT_FRIEND{"visitFriend"};

  NewsUnitEvent(Type type, NewsData newsData) : Event(type, Bubbles::YES), newsData(std::move(newsData)) {}

  const NewsData newsData;

  bool accepts() const { return type() == ACCEPT_INVITE || type() == SEND_GIFT || type() == ACCEPT_GIFT; }
  /// The data of the call that answers the message.
  Json answer() const { return {{"id", newsData.id}, {"stat", accepts() ? 1 : 0}}; }
};

class NewsPopupEvent final : public Event {
 public:
  static constexpr EventType<NewsPopupEvent> NEWS_POPUP_VISIT_FRIEND{"newsPopupVisitFriend"};

  explicit NewsPopupEvent(EventType<NewsPopupEvent> type) : Event(type, Bubbles::YES) {}
};

}  // namespace velmora
