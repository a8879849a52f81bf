/*
 * Turns the server's mail records into mails that can be shown and paid, and holds the unread
 * ones. SystemMail::read() picks the text for the device's language and filters the prizes, so
 * later steps can rely on positive amounts and known items. fill() adds the new mails, and each
 * stays until readMail() removes it.
 */
#include "social/mails/MailsModel.h"

#include "config/Config.h"
#include "platform/core/Text.h"

namespace velmora {
namespace {

/// In one mail. Each piece is saved on its own, so an absurd number would freeze the game.
constexpr int MOST_PIECES = 100;
/// More than the popup can show.
constexpr std::size_t MOST_CHARACTERS = 2000;

/// A mail as the server sends it.
struct MailRecord {
  struct Item {
    std::string gid;
    int num = 0;

    void fields(auto&& field) {
      field("gid", gid);
      field("num", num);
    }
  };
  struct Prizes {
    std::optional<int> coin, cash;
    std::vector<Item> item;

    void fields(auto&& field) {
      field("coin", coin);
      field("cash", cash);
      field("item", item);
    }
  };

  std::string id;
  /// By language.
  std::map<std::string, std::string> content;
  Prizes prizes;

  void fields(auto&& field) {
    field("id", id);
    field("content", content);
    field("prizes", prizes);
  }
};

}  // namespace

SystemMail SystemMail::read(const Json& record) {
  const auto received = json::read<MailRecord>(record);
  const auto text = received.content.find(Config::DEVICE().locale());
  // Without a text in the device's language the content is empty, but the prizes still count.
  const std::string content = text != received.content.end() ? text->second : std::string();
  SystemMail mail{
      .id = received.id, .content = std::string(firstCharacters(content, MOST_CHARACTERS)), .source = record};
  if (received.prizes.coin.value_or(0) > 0) mail.prizes.push_back({MailPrizeType::COIN, *received.prizes.coin});
  if (received.prizes.cash.value_or(0) > 0) mail.prizes.push_back({MailPrizeType::CASH, *received.prizes.cash});
  int piecesLeft = MOST_PIECES;
  for (const MailRecord::Item& item : received.prizes.item) {
    const ItemVO* kind = Config::ITEMS().getItemVO(item.gid);
    // All items of a mail share the limit: 60 and then 70 pieces become 60 and 40, and further
    // items get nothing. Unknown items and amounts of zero or less use up none of it.
    const int pieces = std::min(item.num, piecesLeft);
    if (kind == nullptr || pieces <= 0) continue;
    mail.prizes.push_back({MailPrizeType::ITEM, pieces, kind->gid()});
    piecesLeft -= pieces;
  }
  return mail;
}

void MailsModel::fill(const Json& records) {
  for (const Json& record : json::elements(records)) {
    auto mail = SystemMail::read(record);
    // Each mail is added before the next is compared, so an id repeated within one batch is caught
    // as well.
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
