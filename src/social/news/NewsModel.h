// The notes that other players' actions have left for the player. Their number comes with the login, and the notes
// themselves when the news popup opens.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/signals/Signal.h"
#include "platform/core/Json.h"

namespace velmora {

namespace NewsType {

inline constexpr std::string_view BE_INVITED = "invite";
inline constexpr std::string_view BE_VISIT = "visit";
inline constexpr std::string_view BE_ASK_GIFT = "askgift";
inline constexpr std::string_view INVITE_FEEDBACK = "accepted";
inline constexpr std::string_view GIVE_GIFT_FEEDBACK = "givegift";
inline constexpr std::string_view ANSWER_GIFT_FEEDBACK = "answergift";

}  // namespace NewsType

struct NewsData {
  /// An unknown key is reported and skipped.
  void merge(const Json& record);

  /// One of `NewsType`, or a kind that this version does not show.
  std::string type;
  std::string id;
  Json content;
  std::int64_t createTime = 0;
  std::string sender;
  std::string recipient;
  /// The sender's, as plain text.
  std::string name;
  /// The part that the message is about.
  std::optional<std::string> giftId;
  bool isNew = false;

  void fields(auto&& field) {
    field("type", type);
    field("id", id);
    field("createTime", createTime);
    field("sender", sender);
    field("recipient", recipient);
    field("content", content);
  }
};

/// Shared with the popup that shows it, which thereby sees the messages go.
using NewsList = std::shared_ptr<std::vector<NewsData>>;

class NewsSignal final : public SignalOf<NewsSignal> {
 public:
  using SignalOf::SignalOf;

  const std::string& messageId() const { return _messageId; }
  void dispatch(std::string messageId) {
    _messageId = std::move(messageId);
    callListeners();
  }

 private:
  std::string _messageId;
};

class NewsModel final : public Object {
 public:
  /// A message has been dealt with.
  NewsSignal messageRemoveSignal{this};
  Signal newMessageChangedSignal{this};

  /// Makes a new list, and leaves the old one as it is.
  void refreshMessages(const Json& records);
  /// Removes the last message of that id, and signals even when there was none.
  void processMessage(const std::string& id);
  const NewsList& totalMessages() const { return messages; }
  bool isEmpty() const { return messages->empty(); }

  int newMessageCount() const { return _newMessageCount; }
  void setNewMessageCount(int count);

 private:
  NewsList messages = std::make_shared<std::vector<NewsData>>();
  int _newMessageCount = 0;
};

}  // namespace velmora
