/*
 * Turns the server's records into messages and keeps the current list and the unread count. A
 * refresh fills a fresh list, one merged record after another, while a removal edits the list in
 * place, so whoever shares it sees the message go. Both changes end in a signal sent after the
 * data has changed. The count is kept apart from the list: neither a refresh nor a removal alters
 * it.
 */
#include "social/news/NewsModel.h"

#include "base/tracer/Tracer.h"
#include "platform/core/Text.h"
#include "shell/native/GAUtil.h"
#include "social/friends/FriendData.h"

namespace velmora {
namespace {

/// What a message is about.
struct NewsContent {
  Json name;
  std::optional<std::string> part;

  void fields(auto&& field) {
    field("name", name);
    field("part", part);
  }
};

}  // namespace

void NewsData::merge(const Json& record) {
  json::readInto(record, *this);
  const auto about = json::read<NewsContent>(content);
  name = readPlayerName(about.name);
  giftId = about.part;

  // Only the keys of this object matter below. The written fields give most of them, so a new
  // entry in fields() is known here without further work.
  Json known = json::write(*this);
  known.update({{"content", content}, {"name", name}, {"giftId", ""}});
  for (const auto& [key, value] : json::members(record)) {
    if (known.contains(key)) continue;
    // The trace reads markup, so the key from the server is escaped for it. The error log gets it
    // plain.
    Tracer::add("Merge NewsData", escapeMarkup(key) + " not exist");
    GAUtil::logError("Merge NewsData", key + " not exist");
  }
}

void NewsModel::refreshMessages(const Json& records) {
  messages = std::make_shared<std::vector<NewsData>>();
  for (const Json& record : json::elements(records)) messages->emplace_back().merge(record);
}

void NewsModel::processMessage(const std::string& id) {
  // The search runs from the back. The base of a reverse iterator lies one past its element, hence
  // the std::prev: with ids a, b, a, a search for a has its base at end(), and index 2 is erased.
  const auto last = std::ranges::find(messages->rbegin(), messages->rend(), id, &NewsData::id);
  if (last != messages->rend()) messages->erase(std::prev(last.base()));
  messageRemoveSignal.dispatch(id);
}

void NewsModel::setNewMessageCount(int count) {
  // The new count is stored before the comparison, so listeners already read it, and setting the
  // same count again stays silent.
  if (std::exchange(_newMessageCount, count) != count) newMessageChangedSignal.dispatch();
}

}  // namespace velmora
