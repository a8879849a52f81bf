// The rows of the news popup, and the list in which they scroll.
#pragma once

#include <span>

#include "platform/display/Sprite.h"
#include "social/news/NewsEvents.h"

namespace velmora {

class SwipeScroller;
struct NewsKind;

/// One message: who sent it and when, what it says, and the buttons that answer it.
class NewsBase final : public Sprite {
 public:
  static constexpr int WIDTH = 690;
  static constexpr int HEIGHT = 107;

  NewsBase(NewsData data, const NewsKind& kind);

  const NewsData data;

 private:
  void createHeading();
  /// Answers the left edge of the button.
  double createButton(std::string_view labelKey, NewsUnitEvent::Type type, double right);
};

namespace NewsFactory {

/// Null for a kind of message that has no row.
Ref<NewsBase> createNews(const NewsData& data);

}  // namespace NewsFactory

class NewsSelector final : public Sprite {
 public:
  static constexpr int WIDTH = 696;
  static constexpr int HEIGHT = 411;

  NewsSelector();

  void fillItems(std::span<const NewsData> messages);
  /// The rows close up, but the list scrolls as far as before.
  void removeItem(const std::string& messageId);
  int newsNum() const { return static_cast<int>(rows.size()); }

 private:
  void layout();

  Ref<Sprite> column;
  Ref<SwipeScroller> scroller;
  std::vector<Ref<NewsBase>> rows;
};

}  // namespace velmora
