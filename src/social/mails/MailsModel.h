// The unread mails from the game's operators. They come with the replies to the login and to the full save.
#pragma once

#include <string>
#include <vector>

#include "base/signals/Signal.h"
#include "platform/core/Json.h"

namespace velmora {

enum class MailPrizeType { COIN, CASH, ITEM };

struct MailPrize {
  MailPrizeType type;
  int count = 0;
  /// Of an item.
  std::string gid;
};

struct SystemMail {
  /// Prizes of an unknown kind, amounts that pay nothing and items that the catalogue lacks are left out.
  static SystemMail read(const Json& record);

  std::string id;
  /// Markup, in the device's language.
  std::string content;
  /// Coins and cash come before items.
  std::vector<MailPrize> prizes;
  /// The record as the server sent it.
  Json source;
};

class MailsModel final : public Object {
 public:
  Signal newMailSignal{this};

  /// Adds those whose ids are not held yet, and signals each.
  void fill(const Json& records);
  void readMail(const std::string& id);
  bool hasMail() const { return !_unreadMails.empty(); }
  /// Signals again while a mail is held.
  void checkNewMail();
  const std::vector<SystemMail>& unreadMails() const { return _unreadMails; }

 private:
  std::vector<SystemMail> _unreadMails;
};

}  // namespace velmora
