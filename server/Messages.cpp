/*
 * Stores messages between players and hands them out, as rows that other handlers send, withdraw
 * and answer. list() shows them and marks them seen, while answer() removes the one that is acted
 * on and returns its sender and part.
 */
#include "server/Messages.h"

namespace velmora::server::messages {
namespace {

/// How long a message that needs no answer stays after it was made.
constexpr std::int64_t NOTICE_SECONDS = 7 * 86'400;
constexpr int MAX_LISTED = 100;

Json record(const Call& call, const Json& row) {
  // The sender's name is looked up at each listing and not stored, so the list shows the current
  // one.
  Json content = {{"name", call.connectData(call.account(row[2]))["name"]}};
  if (json::isTruthy(row[3])) content["part"] = row[3];
  return {{"id", row[0]},       {"type", row[1]},       {"sender", row[2]},
          {"content", content}, {"createTime", row[4]}, {"recipient", call.me.uid}};
}

}  // namespace

void send(const Call& call, const Message& message) {
  if (message.recipient.neighbour != nullptr) return;
  // Visits and invitations replace their earlier copy, so repeating one leaves a single message.
  // Messages that carry a part are kept side by side, since each stands for its own gift or
  // request.
  if (message.part.empty()) withdraw(call, message);
  call.db.change("INSERT INTO messages (type, sender, recipient, part, created) VALUES (?1, ?2, ?3, ?4, ?5)",
                 {message.type, message.sender.uid, message.recipient.uid, message.part, call.now});
}

void withdraw(const Call& call, const Message& message) {
  call.db.change("DELETE FROM messages WHERE type = ?1 AND sender = ?2 AND recipient = ?3",
                 {message.type, message.sender.uid, message.recipient.uid});
}

Answered answer(const Call& call, std::initializer_list<std::string_view> types) {
  // Reading and deleting in one statement means a message can be answered just once. The recipient
  // condition keeps a player from answering someone else's.
  const auto rows = call.db.rows("DELETE FROM messages WHERE id = ?1 AND recipient = ?2 RETURNING type, sender, part",
                                 {call.text("id"), call.me.uid});
  // The type is known only after the row is deleted. For a wrong type the refusal has to roll the
  // deletion back, so this must run inside a transaction.
  require(!rows.empty() && std::ranges::count(types, json::toText(rows[0][0])) > 0, Code::NOT_FOUND);
  return {call.account(rows[0][1]), json::toText(rows[0][2])};
}

int unreadCount(const Call& call) {
  return call.db.number("SELECT count(*) FROM messages WHERE recipient = ?1 AND NOT seen", {call.me.uid});
}

Json list(Call& call) {
  // Only notices that were seen expire. Invitations, requests and gifts stay until they are
  // answered or withdrawn.
  call.db.change("DELETE FROM messages WHERE recipient = ?1 AND seen AND type IN (?2, ?3) AND created < ?4",
                 {call.me.uid, VISIT, ACCEPTED, call.now - NOTICE_SECONDS});
  // The game marks the first ones as new, as many as the login counted.
  Json records = Json::array();
  for (const Json& row : call.db.rows("SELECT id, type, sender, part, created FROM messages WHERE recipient = ?1 "
                                      "ORDER BY seen, id DESC LIMIT ?2",
                                      {call.me.uid, MAX_LISTED})) {
    records.push_back(record(call, row));
    // Only listed rows are marked. With 120 unseen messages, the 20 beyond the limit stay unseen
    // and lead the next list.
    call.db.change("UPDATE messages SET seen = 1 WHERE id = ?1 AND NOT seen", {row[0]});
  }
  return {{"messages", std::move(records)}};
}

}  // namespace velmora::server::messages
