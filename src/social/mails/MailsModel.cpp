#include "social/mails/MailsModel.h"

#include "config/Config.h"
#include "platform/core/Text.h"

namespace velmora {
namespace {

/// In one mail. Each piece is saved on its own, so an absurd number would freeze the game.
constexpr int MOST_PIECES = 100;
/// More than the popup can show.
constexpr std::size_t MOST_CHARACTERS = 2000;

}  // namespace

SystemMail SystemMail::read(const Json& record) {
  const auto content = json::toText(json::at(json::at(record, "content"), Config::DEVICE().locale()));
  SystemMail mail{.id = json::toText(json::at(record, "id")),
                  .content = std::string(firstCharacters(content, MOST_CHARACTERS)),
                  .source = record};
  const Json& prizes = json::at(record, "prizes");
  for (const auto& [kind, amount] : json::members(prizes)) {
    if (kind == "coin") mail.prizes.push_back({MailPrizeType::COIN, json::toInt(amount)});
    if (kind == "cash") mail.prizes.push_back({MailPrizeType::CASH, json::toInt(amount)});
  }
  int piecesLeft = MOST_PIECES;
  for (const Json& item : json::elements(json::at(prizes, "item"))) {
    const ItemVO* kind = Config::ITEMS().getItemVO(json::toText(json::at(item, "gid")));
    const int pieces = std::min(json::toInt(json::at(item, "num")), piecesLeft);
    if (kind == nullptr || pieces <= 0) continue;
    mail.prizes.push_back({MailPrizeType::ITEM, pieces, kind->gid()});
    piecesLeft -= pieces;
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
