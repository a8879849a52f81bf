// The rows of the news popup, and the list in which they scroll.
#pragma once

#include <span>

#include "platform/display/Sprite.h"
#include "social/news/NewsEvents.h"

namespace velmora {

class NineSliceBitmap;
class SwipeScroller;

/// One message: who sent it and when, what it says, and the buttons that answer it.
class NewsBase : public Sprite {
 public:
  static constexpr int WIDTH = 690;
  static constexpr int HEIGHT = 107;

  explicit NewsBase(NewsData data) : data(std::move(data)) {}

  const NewsData data;

 protected:
  virtual std::string_view getIcon() const { return "NewsInviteIcon"; }
  virtual Ref<NineSliceBitmap> getContentBG() const;
  /// Markup.
  virtual std::string getContent() const = 0;
  /// From right to left.
  virtual void createButtons() = 0;

  /// A text of the news, with the name of the message's part where it has a place for one.
  std::string word(std::string_view key) const;
  void addButton(std::string_view labelKey, NewsUnitEvent::Type type);
  void addIgnoreButton(NewsUnitEvent::Type type, double gap = 5);

 private:
  void onCreated() override;
  void createContentTitle();
  void createRecieveTime();
  void createContent();
  void placeButton(Sprite* button, NewsUnitEvent::Type type, double gap);

  /// Where the room for the text ends.
  double buttonsLeft = 0;
};

/// A friend request.
class InviteNews : public NewsBase {
 public:
  using NewsBase::NewsBase;

 private:
  std::string getContent() const override { return word("add_friend_request"); }
  void createButtons() override;
};

/// A part that has come, as a gift or in answer to a request.
class AcceptGiftNews final : public InviteNews {
 public:
  using InviteNews::InviteNews;

 private:
  std::string_view getIcon() const override { return "NewsGiftIcon"; }
  std::string getContent() const override;
  void createButtons() override;
};

/// A request for a part.
class GiftNews final : public NewsBase {
 public:
  using NewsBase::NewsBase;

 private:
  std::string_view getIcon() const override { return "NewsGiftIcon"; }
  Ref<NineSliceBitmap> getContentBG() const override;
  std::string getContent() const override { return word("be_request_gift"); }
  void createButtons() override;
};

/// A visit or an accepted request, which needs no answer.
class FeedbackNews final : public NewsBase {
 public:
  using NewsBase::NewsBase;

 private:
  std::string_view getIcon() const override { return "NewsMailIcon"; }
  Ref<NineSliceBitmap> getContentBG() const override;
  std::string getContent() const override;
  void createButtons() override { addButton("visit", NewsUnitEvent::VISIT_FRIEND); }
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
