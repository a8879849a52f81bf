#include "social/mails/MailsModel.h"

#include "shell/config/Config.h"

namespace velmora {
namespace {

/// Each piece is saved on its own, so an absurd number would freeze the game.
constexpr int MOST_PIECES = 100;

}  // namespace

SystemMail SystemMail::read(const Json& record) {
  SystemMail mail{.id = json::toText(json::at(record, "id")),
                  .content = json::toText(json::at(json::at(record, "content"), Config::DEVICE().locale()))};
  const Json& prizes = json::at(record, "prizes");
  for (const auto& [kind, amount] : json::members(prizes)) {
    if (kind == "coin") mail.prizes.push_back({MailPrizeType::COIN, json::toInt(amount)});
    if (kind == "cash") mail.prizes.push_back({MailPrizeType::CASH, json::toInt(amount)});
  }
  for (const Json& item : json::elements(json::at(prizes, "item"))) {
    if (const ItemVO* kind = Config::ITEMS().getItemVO(json::toText(json::at(item, "gid"))))
      mail.prizes.push_back(
          {MailPrizeType::ITEM, std::min(json::toInt(json::at(item, "num")), MOST_PIECES), kind->gid()});
  }
  return mail;
}

void MailsModel::fill(const Json& records) {
  for (const Json& record : json::elements(records)) {
    auto mail = SystemMail::read(record);
    if (!record.is_object() || std::ranges::count(_unreadMails, mail.id, &SystemMail::id) > 0) continue;
    _unreadMails.push_back(std::move(mail));
    newMailSignal.dispatch();
  }
}

void MailsModel::readMail(const std::string& id) {
  std::erase_if(_unreadMails, [&](const SystemMail& mail) { return mail.id == id; });
}

void MailsModel::checkNewMail() {
  if (hasMail()) newMailSignal.dispatch();
}

}  // namespace velmora
